#pragma once

#include "engine/Scripting.h"
#include "engine/gui/controls/Button.h"
#include "engine/gui/graphics/Image.h"
#include "engine/gui/text/Label.h"
#include "player/interaction/IInteractable.h"

#include <functional>

namespace underbunk {

/// One action of the interaction bar. A tap action is performed on the press, not on the release.
/// A button whose object is gone does nothing until the bar lets it go.
class InteractionButtonUI final : public Button {
public:
    void Describe(Fields& fields) override;
    void Offer(Operations& operations) override;

    /// May be called again to hand the button, and a finger that is on it, to another object.
    void InitializeInteractionButton(const InteractionActionSO& interactionAction,
                                     Ref<IInteractable> interactableObject, std::function<void()> actionAfterInteract);
    InteractionActionType GetInteractionActionType() const { return _interactionActionType; }
    void OnButtonClicked();

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;

private:
    void Update() override;

    Ref<Label> _interactionNameText;
    Ref<Image> _background;
    Ref<Node> _holdHint;
    const Sprite* _plainButtonSprite = nullptr;
    const Sprite* _violetButtonSprite = nullptr;

    Ref<IInteractable> _interactableObject;
    InteractionActionType _interactionActionType{};
    std::function<void()> _actionAfterInteract;
    bool _isHolding = false;
    bool _isHoldClick = false;
};

} // namespace underbunk
