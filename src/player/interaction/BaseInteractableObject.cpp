/*
 * Gives usable objects their shared timing: a short delay after an action and a running total for
 * a held one, shown as the crosshair's fill. A tap goes to the player's InteractionHandler, which
 * calls Interact back only for its current target. A hold is checked against that target here and
 * adds to the total frame by frame.
 */
#include "player/interaction/BaseInteractableObject.h"

#include "core/localization/LocalizationSystem.h"
#include "core/ports/IScreens.h"
#include "player/PlayerManager.h"
#include "player/interaction/InteractionHandler.h"
#include "player/ports/Screens.h"

namespace underbunk {
namespace {

void FillCrosshair(float amount) {
    if (const Ref<IHoldCrosshair> crosshair = FindScreen<IHoldCrosshair>())
        crosshair->UpdateCrosshairFillAmount(amount);
}

} // namespace

void BaseInteractableObject::Describe(Fields& fields) {
    fields.Optional("interactionActions", _interactionActions);
    fields.Optional("interactableObjectNameKey", _interactableObjectNameKey);
}

std::string BaseInteractableObject::GetObjectName() const {
    return _interactableObjectNameKey.empty() ? std::string() : Localized(_interactableObjectNameKey);
}

void BaseInteractableObject::Update() {
    if (_interactionDelay > 0) _interactionDelay -= Time::DeltaTime();
}

void BaseInteractableObject::Interact(InteractionActionType /*action*/) {
    if (CanBeInteracted()) _interactionDelay = BASE_INTERACTION_DELAY;
}

void BaseInteractableObject::HandleLongInteraction(InteractionActionType action) {
    _longInteractionTime += Time::DeltaTime();
    const float actionTime = GetInteractionActionTime(action);
    if (_longInteractionTime < actionTime) {
        // With an action time of 2 seconds and 0.5 held, the fill is 0.25. A time of 0 skips this
        // branch, so nothing is divided by zero.
        FillCrosshair(_longInteractionTime / actionTime);
        return;
    }
    // The base Interact starts the 0.15 second delay, in which OnMouseHold does nothing, so a
    // finger kept down repeats the action at that pace and not every frame.
    Interact(action);
    FillCrosshair(0);
}

void BaseInteractableObject::EndInteraction(bool isRefresh) {
    // The periodic re-validation arrives here as a refresh; without this return it would wipe out
    // a hold in progress.
    if (isRefresh) return;
    _longInteractionTime = 0;
    FillCrosshair(0);
}

void BaseInteractableObject::OnMouseClick() {
    if (!IsInteractionDelayLive()) Player().GetInteractionHandler()->TriggerDefaultAction(this);
}

void BaseInteractableObject::OnMouseHold(float /*holdTime*/) {
    const bool isTarget = Player().GetInteractionHandler()->CurrentInteractedObject().Get() == this;
    if (IsInteractionDelayLive() || !isTarget) return;
    if (const auto action = DefaultAction(GetInteractionActions(), InteractionActionInputType::Hold)) {
        HandleLongInteraction(*action);
    }
}

void BaseInteractableObject::OnMouseHoldCancelled() {
    if (_longInteractionTime <= 0) return;
    _longInteractionTime = 0;
    FillCrosshair(0);
}

void BaseInteractableObject::ReportInteraction(InteractionActionType action) {
    Player().GetInteractionHandler()->SendInteractionEvent(this, action);
}

} // namespace underbunk
