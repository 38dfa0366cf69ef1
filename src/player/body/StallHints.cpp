#include "player/body/StallHints.h"

#include "core/ports/IToast.h"
#include "engine/physics/Physics.h"
#include "engine/terrain/TerrainChunk.h"
#include "player/body/OpenWayUp.h"
#include "player/body/PlayerObject.h"
#include "player/input/PlayerInputSystem.h"

namespace underbunk {
namespace {

/// The rope lifts at 2.6 m/s or more and a firm push walks him at 1 m/s or more, so a push that moves him slower
/// than these is held.
constexpr float LeastRisePerSecond = 0.2f;
constexpr float LeastStridePerSecond = 0.15f;
constexpr float FirmPush = 0.5f;
constexpr float StallSecondsBeforeHint = 1;
constexpr float HintSeconds = 4;
/// From the body's middle, past the top of his head.
constexpr float LookAbove = 0.9f;

} // namespace

bool StallHints::Stall::IsToBeTold(bool isPushing, bool isHeld) {
    if (!isPushing) {
        seconds = 0;
        isTold = false;
        return false;
    }
    seconds = isHeld ? seconds + Time::FixedDeltaTime : 0;
    if (seconds < StallSecondsBeforeHint || isTold) return false;
    isTold = true;
    return true;
}

void StallHints::Awake() {
    _body = GetNode().GetComponent<PlayerObject>();
    _lastPosition = _body->Position();
}

void StallHints::FixedUpdate() {
    const Vec3 moved = _body->Position() - _lastPosition;
    _lastPosition = _body->Position();
    const PlayerInputSystem& input = *PlayerInputSystem::Instance();
    const bool isBelow = _body->CanUseRope();
    const float step = Time::FixedDeltaTime;

    if (_rope.IsToBeTold(isBelow && input.IsRopeUsed(), moved.y < LeastRisePerSecond * step))
        ShowToast(WhatHoldsTheRope(), HintSeconds);
    const bool isWalking = isBelow && !input.IsRopeUsed() && glm::length(input.GetPlayerMovementInput()) > FirmPush;
    if (_walk.IsToBeTold(isWalking, glm::length(Horizontal(moved)) < LeastStridePerSecond * step))
        ShowToast("ui_walk_blocked", HintSeconds);
}

const char* StallHints::WhatHoldsTheRope() const {
    // A whole tile beside the broken one holds him as earth does, where digging above him would not help. Loose
    // things, such as finds, he passes through.
    const LayerMask holding = WhatHoldsTheClimber();
    const std::optional<RaycastHit> above = Physics::Raycast({_body->Position(), Axis::Up}, LookAbove, holding);
    const bool isFloor = above && !above->collider->GetNode().GetComponent<TerrainChunk>();
    return isFloor ? "ui_rope_blocked_floor" : "ui_rope_blocked";
}

} // namespace underbunk
