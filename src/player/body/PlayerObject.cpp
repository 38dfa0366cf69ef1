/*
 * Turns input into motion of a rigidbody and keeps the references through which other code reaches
 * the player's parts. Update handles the look, pitching the camera and turning the body;
 * FixedUpdate sets the walking velocity and then lets the climb replace it. A loaded game holds
 * the body still until the world is ready, and a punch takes input and interaction away until the
 * game-over callback gives them back. Both saved values belong to the dig handler.
 */
#include "player/body/PlayerObject.h"

#include "core/audio/AudioManager.h"
#include "core/startup/GameManager.h"
#include "core/utils/Utils.h"
#include "engine/physics/Rigidbody.h"
#include "player/PlayerManager.h"
#include "player/body/GroundChecker.h"
#include "player/body/PaperObject.h"
#include "player/body/PathfindingArrowHandler.h"
#include "player/digging/DigHandler.h"
#include "player/dirt/PlayerHands.h"
#include "player/energy/EnergyDrinkHandler.h"
#include "player/energy/EnergyHandler.h"
#include "player/input/PlayerInputSystem.h"
#include "player/interaction/GrabHandler.h"
#include "player/interaction/InteractionHandler.h"
#include "player/throwables/DynamiteHandler.h"
#include "player/throwables/GlowstickHandler.h"

#include <algorithm>

namespace underbunk {
namespace {

constexpr std::string_view ToolHiddenKey = "IS_TOOL_HIDDEN";
constexpr std::string_view LastDigDayKey = "LAST_DIG_DAY";

/// Look input is an amount for the frame, not a rate.
constexpr float DegreesPerLookUnit = Time::FixedDeltaTime;
constexpr float FacingSharpness = 9;
// Upgrades worth 0.4 together make walking 1.2 times as fast.
constexpr float WalkingShareOfUpgrades = 0.5f;
/// Just what gravity takes away in a step, so that he hangs at the top of the rope.
constexpr float HoverSpeed = 0.19f;
constexpr Vec3 PunchForce{2, 2, 2};

} // namespace

void PlayerObject::Describe(Fields& fields) {
    fields.Required("playerInteractionHandler", _playerInteractionHandler);
    fields.Required("grabHandler", _grabHandler);
    fields.Required("energyHandler", _energyHandler);
    fields.Required("digHandler", _digHandler);
    fields.Required("pathfindingArrowHandler", _pathfindingArrowHandler);
    fields.Required("dynamiteHandler", _dynamiteHandler);
    fields.Required("glowstickHandler", _glowstickHandler);
    fields.Required("energyDrinkHandler", _energyDrinkHandler);
    fields.Required("groundChecker", _groundChecker);
    fields.Required("playerHands", _playerHands);
    fields.Required("paperObject", _paperObject);
    fields.Required("cameraTransform", _cameraTransform);
    fields.Required("playerHeadTransform", _playerHeadTransform);
    fields.Required("furniturePlacementTransform", _furniturePlacementTransform);
    fields.Required("rigidbody", _rigidbody);
    fields.Required("ropeObject", _ropeObject);
    fields.Required("yLookMaxAngle", _yLookMaxAngle);
    fields.Required("playerBaseSpeed", _playerBaseSpeed);
    fields.Required("ropeForce", _ropeForce);
    fields.Required("ropeMinYPos", _ropeMinYPos);
}

void PlayerObject::SaveData(GameSerializationData& data) {
    data.AddData(ToolHiddenKey, _digHandler->IsToolHidden() ? 1 : 0);
    data.AddData(LastDigDayKey, _digHandler->LastDigDay());
}

void PlayerObject::LoadData(const GameSerializationData& data) {
    // A save without the key yields no value, which is not equal to 1, so the tool then counts as
    // not hidden.
    const bool isToolHidden = data.TryGetData<int>(ToolHiddenKey) == 1;
    _digHandler->SetToolHidden(isToolHidden);
    // Not waited for: loading goes on while the body stays disabled until the game is initialized.
    EnterWorld(isToolHidden);
    if (const std::optional<int> day = data.TryGetData<int>(LastDigDayKey)) _digHandler->SetLastDigDay(*day);
}

Task<> PlayerObject::EnterWorld(bool isToolHidden) const {
    // The floor that he stands on, and the bed that a hidden tool lies under, start later than he does.
    _rigidbody->SetEnabled(false);
    co_await Until{IsGameInitialized};
    _rigidbody->SetEnabled(true);
    _digHandler->RefreshCurrentDigTool(isToolHidden);
}

void PlayerObject::OnEnable() {
    ResetPlayerHead();
    const Vec3 angles = GetNode().LocalEulerAngles();
    // Takes out any sideways lean and keeps the heading.
    GetNode().SetLocalEulerAngles({angles.x, angles.y, 0});
}

void PlayerObject::ResetPlayerHead() const {
    _playerHeadTransform->SetLocalRotation({});
    _cameraTransform->SetLocalRotation({});
}

void PlayerObject::RotateTowardsObject(Vec3 targetObjectPos) const {
    // Only the heading counts, so a target above or below does not tip the body.
    const Quat facing = LookRotation(Horizontal(targetObjectPos - Position()));
    // At 60 frames a second one call covers 0.15 of the angle left, so it takes a call in frame
    // after frame to get there.
    RotatePlayer(Slerp(GetNode().Rotation(), facing, Time::DeltaTime() * FacingSharpness));
}

void PlayerObject::RotatePlayer(Quat rotation) const { _rigidbody->MoveRotation(rotation); }

// The constraints are lifted before the force is applied, or the body could not topple. The force
// is the same for each punch; the argument is the point where it acts. Input and interaction stay
// blocked until the callback given to the player manager runs.
void PlayerObject::HandlePacification(Vec3 punchVector) {
    SetKnockedDown(true);
    _grabHandler->DropCurrentObject();
    _rigidbody->AddForceAtPosition(PunchForce, punchVector);
    PlaySound(SoundType::Punch, false, false);
    PlayerManager::Instance()->HandlePlayerGameOver(WhileAlive(this, [this] { SetKnockedDown(false); }), false, true,
                                                    true, "ui_busted_catched");
}

void PlayerObject::SetKnockedDown(bool isKnockedDown) const {
    _playerInteractionHandler->HandleInteractionBlock(isKnockedDown);
    PlayerInputSystem::Instance()->HandleInputs(!isKnockedDown);
    _rigidbody->SetConstraints(isKnockedDown ? RigidbodyConstraints::None : RigidbodyConstraints::FreezeRotation);
}

void PlayerObject::Update() {
    const Vec2 turn = PlayerInputSystem::Instance()->GetPlayerRotationInput();
    if (IsZero(turn)) return;

    // The clamp is symmetric about level, so the angle has to be signed here: 350 would be cut to
    // the upper limit, where -10 passes.
    const float pitch =
        Utils::GetEuler360Rotation(_cameraTransform->LocalEulerAngles().x) - turn.y * DegreesPerLookUnit;
    _cameraTransform->SetLocalEulerAngles({std::clamp(pitch, -_yLookMaxAngle, _yLookMaxAngle), 0, 0});
    RotatePlayer(glm::normalize(GetNode().Rotation() * FromEuler({0, turn.x * DegreesPerLookUnit, 0})));
}

void PlayerObject::FixedUpdate() {
    // The order matters: Climb overwrites the velocity that Walk sets, or reuses its horizontal
    // part.
    Walk();
    Climb();
}

void PlayerObject::Walk() {
    const Vec2 input = PlayerInputSystem::Instance()->GetPlayerMovementInput();
    const float upgrades =
        UpgradeValue(UpgradeType::MovementRateUpgrade) + UpgradeValue(UpgradeType::BasketballAgility);
    const float speed = _playerBaseSpeed * (upgrades * WalkingShareOfUpgrades + 1);
    const Vec3 velocity = (GetNode().Forward() * input.y + GetNode().Right() * input.x) * speed * Time::FixedDeltaTime;

    // The vertical speed is kept, so that walking does not cancel a fall.
    _rigidbody->SetVelocity({velocity.x, _rigidbody->Velocity().y, velocity.z});
    if (!IsZero(velocity)) PlayFootstep();
}

void PlayerObject::Climb() const {
    const bool isPressed = PlayerInputSystem::Instance()->IsRopeUsed();
    // The rope can appear only below its height limit, but once out it stays until the button is
    // released, even at the top.
    _ropeObject->SetActive(isPressed && (_ropeObject->IsActiveSelf() || CanUseRope()));
    if (!isPressed) return;

    if (CanUseRope()) {
        PlaySound(SoundType::RopeClimb, false, false);
        // The movement upgrade counts in full here, where walking takes half: 0.4 climbs 1.4 times
        // as fast.
        const float speed = Time::FixedDeltaTime * _ropeForce * (UpgradeValue(UpgradeType::MovementRateUpgrade) + 1);
        // Replaces the walking velocity, so input does not carry him sideways while he rises.
        _rigidbody->SetVelocity(GetNode().Up() * speed);
    } else {
        // At the top the walking velocity is kept, so he can move off sideways while he hangs.
        _rigidbody->SetVelocity(Horizontal(_rigidbody->Velocity()) + Axis::Up * HoverSpeed);
    }
}

void PlayerObject::PlayFootstep() {
    // This call also refreshes the ground type read below.
    if (!_groundChecker->IsGrounded()) return;

    const bool isOnDirt = _groundChecker->GroundType() == GroundType::Dirt;
    const SoundType first = isOnDirt ? SoundType::DirtWalk1 : SoundType::Walk1;
    const SoundType second = isOnDirt ? SoundType::DirtWalk2 : SoundType::Walk2;
    const Ref<AudioManager> audio = AudioManager::Instance();
    // Reached in each physics step of walking on ground, so a sound starts only when neither of
    // the pair is playing.
    if (!audio->IsSoundPlaying(first) && !audio->IsSoundPlaying(second)) {
        PlaySound(_isSecondWalkSoundTurn ? second : first, false, false);
    }
    _isSecondWalkSoundTurn = !_isSecondWalkSoundTurn;
}

} // namespace underbunk
