#include "ui/interaction/InteractionBarUI.h"

#include "core/ports/IScreens.h"
#include "player/PlayerManager.h"
#include "player/interaction/InteractionHandler.h"
#include "player/ports/Screens.h"

#include <algorithm>
#include <utility>

namespace underbunk {
namespace {

constexpr float BarPopTime = 0.1f;

} // namespace

void InteractionBarUI::Describe(Fields& fields) {
    fields.Required("interactionButtonsContent", _interactionButtonsContent);
    fields.Required("interactionButtonTemplate", _interactionButtonTemplate);
    fields.Required("objectNameText", _objectNameText);
}

void InteractionBarUI::Offer(Operations& operations) {
    operations.Add("OnInteractionBarClicked", this, &InteractionBarUI::OnInteractionBarClicked);
}

void InteractionBarUI::OnEnable() {
    InteractionHandler& handler = *Player().GetInteractionHandler();
    handler.e_OnInteractableObjectChanged.SubscribeWhileEnabled(this, &InteractionBarUI::OnInteractableObjectChanged);
    // The target may have changed while the interface was hidden.
    OnInteractableObjectChanged(handler.CurrentInteractedObject());
}

void InteractionBarUI::OnInteractableObjectChanged(Ref<IInteractable> interactableObject) {
    _currentInteractedObject = interactableObject;
    if (interactableObject && interactableObject->CanBeInteracted()) {
        ShowPopupObject(interactableObject->GetInteractionActions());
    } else {
        DisablePopupObject();
    }
}

void InteractionBarUI::ShowPopupObject(const InteractionActions& interactionActions) {
    if (interactionActions.empty()) {
        DisablePopupObject();
        return;
    }

    const bool keepsButtons = HasButtonsFor(interactionActions);
    if (!keepsButtons) {
        ClearButtons();
        ScaleTo(1, Ease::InBounce);
    }
    for (const InteractionActionSO* action : interactionActions) {
        const Ref<InteractionButtonUI> button =
            keepsButtons ? ButtonOf(action->GetInteractionActionType()) : AddButton();
        button->InitializeInteractionButton(*action, _currentInteractedObject, nullptr);
    }
    _objectNameText->SetText(_currentInteractedObject->GetObjectName());
}

void InteractionBarUI::DisablePopupObject() {
    if (_buttons.empty()) return;
    // A target that is destroyed in the middle of a hold cannot empty the ring itself.
    if (const Ref<IHoldCrosshair> crosshair = FindScreen<IHoldCrosshair>()) crosshair->UpdateCrosshairFillAmount(0);
    ClearButtons();
    ScaleTo(0, Ease::OutBounce);
}

bool InteractionBarUI::CheckIfNeedsRefresh() const {
    return !HasButtonsFor(_currentInteractedObject ? _currentInteractedObject->GetInteractionActions()
                                                   : InteractionActions());
}

const InteractionActionSO* InteractionBarUI::GetDefaultInteractionAction() const {
    if (!_currentInteractedObject) return nullptr;
    const InteractionActions actions = _currentInteractedObject->GetInteractionActions();
    return actions.empty() ? nullptr : actions.front();
}

void InteractionBarUI::OnInteractionBarClicked() {
    const InteractionActionSO* action = GetDefaultInteractionAction();
    if (action) _currentInteractedObject->Interact(action->GetInteractionActionType());
}

Ref<InteractionButtonUI> InteractionBarUI::ButtonOf(InteractionActionType action) const {
    const auto found = std::ranges::find(_buttons, action, &InteractionButtonUI::GetInteractionActionType);
    return found == _buttons.end() ? nullptr : *found;
}

bool InteractionBarUI::HasButtonsFor(const InteractionActions& actions) const {
    const auto hasButton = [this](const InteractionActionSO* action) {
        return static_cast<bool>(ButtonOf(action->GetInteractionActionType()));
    };
    return actions.size() == _buttons.size() && std::ranges::all_of(actions, hasButton);
}

Ref<InteractionButtonUI> InteractionBarUI::AddButton() {
    Node& button = _interactionButtonTemplate.Instantiate(_interactionButtonsContent);
    return _buttons.emplace_back(button.GetComponent<InteractionButtonUI>());
}

void InteractionBarUI::ClearButtons() {
    for (const Ref<InteractionButtonUI>& button : std::exchange(_buttons, {})) {
        // Destruction waits for the end of the frame, and until then the button must not act.
        button->GetNode().SetActive(false);
        button->GetNode().Destroy();
    }
}

void InteractionBarUI::ScaleTo(float scale, Ease ease) const {
    KillTweens(*_interactionButtonsContent);
    TweenScale(*_interactionButtonsContent, scale, BarPopTime).SetEase(ease);
}

} // namespace underbunk
