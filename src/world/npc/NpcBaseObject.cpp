/*
 * Turns a person towards the player a little each frame. Looking at him sets a permission that
 * EndInteraction withdraws, and Update turns him while it lasts.
 */
#include "world/npc/NpcBaseObject.h"

#include "core/startup/GameManager.h"
#include "player/PlayerManager.h"
#include "player/body/PlayerObject.h"

namespace underbunk {
namespace {

constexpr float TurnRate = 9;

} // namespace

void NpcBaseObject::Describe(Fields& fields) {
    BaseInteractableObject::Describe(fields);
    fields.Optional("canBeInteracted", _canBeInteracted);
    fields.Optional("isRotatingTowardsPlayer", _isRotatingTowardsPlayer);
}

void NpcBaseObject::EndInteraction(bool isRefresh) {
    BaseInteractableObject::EndInteraction(isRefresh);
    _canRotate = false;
}

void NpcBaseObject::Update() {
    BaseInteractableObject::Update();
    RotateTowardsPlayer(false);
}

void NpcBaseObject::RotateTowardsPlayer(bool forceRotate) {
    // Forcing skips the permission, the setting and CanBeInteracted, which subclasses override,
    // but still waits for the game to be initialised.
    const bool isWilling = forceRotate || (_canRotate && _isRotatingTowardsPlayer && CanBeInteracted());
    if (isWilling && IsGameInitialized()) RotateTowardsObject(Player().Position(), forceRotate);
}

void NpcBaseObject::RotateTowardsObject(Vec3 position, bool forceRotate) {
    if (!_canRotate && !forceRotate) return;
    Node& node = GetNode();
    // Covers a share of the remaining angle: at 1/60 s that is 0.15, so 90 degrees shrink by 13.5
    // in the first frame. Height is dropped so that he does not tilt.
    node.SetRotation(
        Slerp(node.Rotation(), LookRotation(Horizontal(position - node.Position())), Time::DeltaTime() * TurnRate));
}

} // namespace underbunk
