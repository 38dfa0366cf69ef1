/*
 * Measures the climber's rise from one physics step to the next and shows a toast after a full
 * second without enough of it. Letting go of the rope, or passing its height limit, starts the
 * count afresh.
 */
#include "player/body/RopeStallHint.h"

#include "core/ports/IToast.h"
#include "player/body/PlayerObject.h"
#include "player/input/PlayerInputSystem.h"

namespace underbunk {
namespace {

/// The rope lifts at 2.6 m/s or more, so a climber who rises slower than this is held.
constexpr float LeastRisePerSecond = 0.2f;
constexpr float StallSecondsBeforeHint = 1;
constexpr float HintSeconds = 4;

} // namespace

void RopeStallHint::Awake() { _body = GetNode().GetComponent<PlayerObject>(); }

bool RopeStallHint::IsClimbing() const { return PlayerInputSystem::Instance()->IsRopeUsed() && _body->CanUseRope(); }

void RopeStallHint::FixedUpdate() {
    const float height = _body->Position().y;
    const float rise = height - _lastHeight;
    // Kept up while he is not climbing too, so that the first climbing step is not measured from
    // an old height.
    _lastHeight = height;
    if (!IsClimbing()) {
        _stalledSeconds = 0;
        _isTold = false;
        return;
    }

    const bool isHeld = rise < LeastRisePerSecond * Time::FixedDeltaTime;
    _stalledSeconds = isHeld ? _stalledSeconds + Time::FixedDeltaTime : 0;
    if (_stalledSeconds < StallSecondsBeforeHint || _isTold) return;
    ShowToast("ui_rope_blocked", HintSeconds);
    _isTold = true;
}

} // namespace underbunk
