#pragma once

#include "ui/interaction/InteractionButtonUI.h"

#include <vector>

namespace underbunk {

/// The name of what the player looks at, over one button for each thing he can do with it.
class InteractionBarUI final : public Component {
public:
    void Describe(Fields& fields) override;
    void Offer(Operations& operations) override;

    void OnInteractableObjectChanged(Ref<IInteractable> interactableObject);
    /// Keeps the buttons, and so a running hold, while every button's kind of action is still offered
    /// and their number matches the target's list.
    void ShowPopupObject(const InteractionActions& interactionActions);
    void DisablePopupObject();
    /// True when the buttons do not match the target's actions.
    bool CheckIfNeedsRefresh() const;

    /// Null when there is no target, or it offers nothing.
    const InteractionActionSO* GetDefaultInteractionAction() const;
    void OnInteractionBarClicked();

    /// Absent when the action is not shown.
    Ref<InteractionButtonUI> ButtonOf(InteractionActionType action) const;

private:
    void OnEnable() override;
    void RebindButtons(const InteractionActions& interactionActions) const;
    Ref<InteractionButtonUI> AddButton();
    void ClearButtons();
    void ScaleTo(float scale, Ease ease) const;

    Ref<Node> _interactionButtonsContent;
    Template _interactionButtonTemplate;
    Ref<Label> _objectNameText;

    Ref<IInteractable> _currentInteractedObject;
    std::vector<Ref<InteractionButtonUI>> _buttons;
};

} // namespace underbunk
