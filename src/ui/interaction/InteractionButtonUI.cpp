/*
 * Turns presses on one button into calls on an interactable object. Initialization fixes the
 * action, the object and whether the action takes time. After that a press either interacts at
 * once or starts a hold, which Update feeds until the pointer is lifted. Being held and wanting to
 * be held are separate flags, so a rebind under a resting finger takes effect without a new press.
 */
#include "ui/interaction/InteractionButtonUI.h"

namespace underbunk {
namespace {

bool CostsPremium(const InteractionActionSO& action) {
    return action.GetInteractionCost() > 0 && action.GetCurrencyType() == PlayerCurrencyType::Premium;
}

std::string CaptionOf(const InteractionActionSO& action) {
    // A free action shows its name alone; a cost of 20 adds the currency's sprite and then 20.
    if (action.GetInteractionCost() <= 0) return action.GetInteractionActionName();
    const std::string_view icon = CostsPremium(action) ? "<sprite index=1>" : "<sprite index=0>";
    return fmt::format("{} {} {}", action.GetInteractionActionName(), icon, action.GetInteractionCost());
}

} // namespace

void InteractionButtonUI::Describe(Fields& fields) {
    Button::Describe(fields);
    fields.Optional("interactionNameText", _interactionNameText);
    fields.Required("background", _background);
    fields.Required("holdHint", _holdHint);
    fields.Required("plainButtonSprite", _plainButtonSprite);
    fields.Required("violetButtonSprite", _violetButtonSprite);
}

void InteractionButtonUI::Offer(Operations& operations) {
    operations.Add("OnButtonClicked", this, &InteractionButtonUI::OnButtonClicked);
}

void InteractionButtonUI::InitializeInteractionButton(const InteractionActionSO& interactionAction,
                                                      Ref<IInteractable> interactableObject,
                                                      std::function<void()> actionAfterInteract) {
    _interactionActionType = interactionAction.GetInteractionActionType();
    _interactableObject = interactableObject;
    _actionAfterInteract = std::move(actionAfterInteract);
    // The object must be present here, unlike in the handlers below. A time of 0 makes a tap
    // action, a time of 0.5 a hold.
    _isHoldClick = interactableObject->GetInteractionActionTime(_interactionActionType) > 0;

    if (_interactionNameText) _interactionNameText->SetText(CaptionOf(interactionAction));
    _background->SetSprite(CostsPremium(interactionAction) ? _violetButtonSprite : _plainButtonSprite);
    _holdHint->SetActive(_isHoldClick);
}

void InteractionButtonUI::OnButtonClicked() {
    if (_interactableObject) _interactableObject->Interact(_interactionActionType);
}

void InteractionButtonUI::OnPointerDown(const PointerEventData& eventData) {
    // Leaving here also keeps the press from the base class and leaves the held flag unset.
    if (!_interactableObject || _interactableObject->IsInteractionDelayLive()) return;

    _isHolding = true;
    if (!_isHoldClick) {
        _interactableObject->Interact(_interactionActionType);
        // Runs for tap actions only; a hold does not reach it.
        if (_actionAfterInteract) _actionAfterInteract();
    }
    Button::OnPointerDown(eventData);
}

void InteractionButtonUI::Update() {
    if (_isHolding && _isHoldClick && _interactableObject)
        _interactableObject->HandleLongInteraction(_interactionActionType);
}

void InteractionButtonUI::OnPointerUp(const PointerEventData& eventData) {
    _isHolding = false;
    // Also reached after a tap, or after a press that the delay turned away, so an end can arrive
    // without a running hold.
    if (_interactableObject) _interactableObject->EndInteraction(false);
    Button::OnPointerUp(eventData);
}

} // namespace underbunk
