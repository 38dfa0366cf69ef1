/*
 * Turns the roll and unroll actions into a carpet that is either opened or closed. Interact
 * decides whether the player may make the change, and HandleCarpet then switches animation,
 * colliders, layer and flag together without asking again. The trigger callbacks keep
 * _canPlayerCloseCarpet, which holds back unrolling while the player is in the trigger. The carpet
 * upgrade sets both the material and the time an action takes.
 */
#include "world/cell/CarpetObject.h"

#include "core/audio/AudioManager.h"
#include "core/ports/IToast.h"
#include "core/ports/Tutorial.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/animation/Animator.h"
#include "player/PlayerManager.h"
#include "player/body/PlayerObject.h"
#include "player/interaction/InteractionHandler.h"
#include "world/prison/GuardCountdown.h"

#include <algorithm>

namespace underbunk {

void CarpetObject::Describe(Fields& fields) {
    BaseInteractableObject::Describe(fields);
    fields.Required("closedCollider", _closedCollider);
    fields.Required("openedCollider", _openedCollider);
    fields.Required("animator", _animator);
    fields.Required("renderer", _renderer);
    fields.Required("carpetLevelMaterialReferences", _carpetLevelMaterialReferences);
}

InteractionActions CarpetObject::GetInteractionActions() const {
    // Takes out the action that would lead to the present state, so an opened carpet can't be
    // rolled up again.
    return Without(BaseInteractableObject::GetInteractionActions(),
                   {_isOpened ? InteractionActionType::RollCarpet : InteractionActionType::UnrollCarpet});
}

bool CarpetObject::CanBeInteracted() const {
    return !IsTweening(GetNode()) && Tutorial::AllowsCarpet() && !Player().IsStoolModeActive();
}

float CarpetObject::GetInteractionActionTime(InteractionActionType /*action*/) const {
    // An upgrade value of 0.2 leaves (1 - 0.2) * 2.5 = 2 seconds.
    return (1 - UpgradeValue(UpgradeType::CarpetUpgrade)) * BASE_CARPET_ROLL_TIME;
}

void CarpetObject::Interact(InteractionActionType action) {
    const bool opens = action == InteractionActionType::RollCarpet;
    if (!opens && action != InteractionActionType::UnrollCarpet) return;
    if (!opens && !_canPlayerCloseCarpet) {
        ShowToast("ui_cant_unroll_carpet_when_in_hole");
        return;
    }
    HandleCarpet(opens);
    PlaySound(opens ? SoundType::CarpetRoll : SoundType::CarpetUnroll, true, false);
    ReportInteraction(action);
    Player().GetInteractionHandler()->ClearTarget();
    RefreshGuardWarning();
}

void CarpetObject::OnTriggerEnter(Collider& other) {
    if (IsPlayer(other)) _canPlayerCloseCarpet = false;
}

void CarpetObject::OnTriggerExit(Collider& other) {
    if (IsPlayer(other)) _canPlayerCloseCarpet = true;
}

void CarpetObject::InitializeCarpet() {
    // The event tells only of later changes, so the present level has to be applied by hand right
    // after.
    Upgrade(UpgradeType::CarpetUpgrade).e_OnUpgradeStateChanged.Subscribe(this, [this] { UpdateMaterial(); });
    UpdateMaterial();
}

void CarpetObject::HandleCarpet(bool isOpened) {
    _animator->Play(isOpened ? "Open" : "Close");
    _closedCollider->SetEnabled(!isOpened);
    _openedCollider->SetEnabled(isOpened);
    // The roll lies across the way to the toilet, and whoever tripped over it would fall into the hole.
    GetNode().SetLayer(LayerByName(isOpened ? "Loose" : "Default"));
    _isOpened = isOpened;
    // A caller other than Interact can close the carpet while the player is still in the trigger.
    // Without this reset the flag would stay false until he left it.
    if (!isOpened) _canPlayerCloseCarpet = true;
}

void CarpetObject::UpdateMaterial() {
    // Levels beyond the list keep the last material: with three materials, level 5 uses index 2.
    // The size is cast before the subtraction, so an empty list gives -1, not a huge unsigned
    // number, and the material stays as it is.
    const int level = std::min(Upgrade(UpgradeType::CarpetUpgrade).UpgradeLevel(),
                               static_cast<int>(_carpetLevelMaterialReferences.size()) - 1);
    if (level >= 0) _renderer->SetMaterial(_carpetLevelMaterialReferences[static_cast<std::size_t>(level)]);
}

} // namespace underbunk
