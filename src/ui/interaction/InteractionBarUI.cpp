/*
 * Shows a button for each action of the object the player looks at. A change of target arrives
 * from InteractionHandler and is stored first, because the later steps read it. ShowPopupObject
 * then either points the existing buttons at the new target or rebuilds them, as
 * CheckIfNeedsRefresh decides. A click on the bar itself performs the first action in the target's
 * list.
 */
#include "ui/interaction/InteractionBarUI.h"

#include "player/PlayerManager.h"
#include "player/interaction/InteractionHandler.h"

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
    Player().GetInteractionHandler()->e_OnInteractableObjectChanged.SubscribeWhileEnabled(
        this, &InteractionBarUI::OnInteractableObjectChanged);
}

void InteractionBarUI::OnInteractableObjectChanged(Ref<IInteractable> interactableObject) {
    _currentInteractedObject = interactableObject;
    if (interactableObject && interactableObject->CanBeInteracted()) {
        ShowPopupObject(interactableObject->GetInteractionActions());
    } else {
        DisablePopupObject();
    }
}

// The current target must be set, and the list must be its own: the refresh check asks the target
// again instead of using this argument.
void InteractionBarUI::ShowPopupObject(const InteractionActions& interactionActions) {
    if (interactionActions.empty()) {
        DisablePopupObject();
        return;
    }
    _objectNameText->SetText(_currentInteractedObject->GetObjectName());
    // Kept buttons imply a bar already scaled up. DisablePopupObject empties _buttons, so after it
    // a list with actions in it fails the count check and goes on to ScaleTo.
    if (!CheckIfNeedsRefresh()) {
        RebindButtons(interactionActions);
        return;
    }

    ClearButtons();
    for (const InteractionActionSO* action : interactionActions) {
        // Null entries get no button.
        if (action) AddButton()->InitializeInteractionButton(*action, _currentInteractedObject, nullptr);
    }
    ScaleTo(1, Ease::InBounce);
}

void InteractionBarUI::DisablePopupObject() {
    ClearButtons();
    ScaleTo(0, Ease::OutBounce);
}

bool InteractionBarUI::CheckIfNeedsRefresh() const {
    const InteractionActions actions =
        _currentInteractedObject ? _currentInteractedObject->GetInteractionActions() : InteractionActions();
    // Null entries count here but have no button, so a list of three with one null has two buttons
    // and is rebuilt every time.
    if (actions.size() != _buttons.size()) return true;
    const auto isOffered = [&actions](const Ref<InteractionButtonUI>& button) {
        return std::ranges::any_of(actions, [&button](const InteractionActionSO* action) {
            return action && action->GetInteractionActionType() == button->GetInteractionActionType();
        });
    };
    // Order does not matter, only that each button's type is still offered.
    return !std::ranges::all_of(_buttons, isOffered);
}

const InteractionActionSO* InteractionBarUI::GetDefaultInteractionAction() const {
    if (!_currentInteractedObject) return nullptr;
    const InteractionActions actions = _currentInteractedObject->GetInteractionActions();
    return actions.empty() ? nullptr : actions.front();
}

void InteractionBarUI::OnInteractionBarClicked() {
    const InteractionActionSO* action = GetDefaultInteractionAction();
    // A non-null action implies a target, as GetDefaultInteractionAction returns null without one.
    if (action) _currentInteractedObject->Interact(action->GetInteractionActionType());
}

Ref<InteractionButtonUI> InteractionBarUI::ButtonOf(InteractionActionType action) const {
    const auto found = std::ranges::find(_buttons, action, &InteractionButtonUI::GetInteractionActionType);
    return found == _buttons.end() ? nullptr : *found;
}

void InteractionBarUI::RebindButtons(const InteractionActions& interactionActions) const {
    // Kept buttons must act on what is looked at now: two inmates both offer to sell, at their own prices.
    for (const Ref<InteractionButtonUI>& button : _buttons) {
        const auto action = std::ranges::find_if(interactionActions, [&button](const InteractionActionSO* each) {
            return each && each->GetInteractionActionType() == button->GetInteractionActionType();
        });
        // The search must succeed: ShowPopupObject comes here only after CheckIfNeedsRefresh has
        // found every button's type among the target's actions.
        button->InitializeInteractionButton(**action, _currentInteractedObject, nullptr);
    }
}

Ref<InteractionButtonUI> InteractionBarUI::AddButton() {
    Node& button = _interactionButtonTemplate.Instantiate(_interactionButtonsContent);
    // The button joins the list before it has an action, so the caller must initialize it at once
    // for later searches by type.
    return _buttons.emplace_back(button.GetComponent<InteractionButtonUI>());
}

void InteractionBarUI::ClearButtons() {
    // The list is emptied before the first button is switched off, so anything that sets off sees
    // no dying buttons.
    for (const Ref<InteractionButtonUI>& button : std::exchange(_buttons, {})) {
        // Destruction waits for the end of the frame, and until then the button must not act.
        button->GetNode().SetActive(false);
        button->GetNode().Destroy();
    }
}

void InteractionBarUI::ScaleTo(float scale, Ease ease) const {
    // Looking away and back within the pop time would otherwise leave two scalings pulling against
    // each other.
    KillTweens(*_interactionButtonsContent);
    TweenScale(*_interactionButtonsContent, scale, BarPopTime).SetEase(ease);
}

} // namespace underbunk
