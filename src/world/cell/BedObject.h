#pragma once

#include "player/interaction/BaseInteractableObject.h"

namespace underbunk {

/// The bunk: the player sleeps through the night in it, and hides his tool under it.
class BedObject final : public BaseInteractableObject {
public:
    void Describe(Fields& fields) override;
    InteractionActions GetInteractionActions() const override;
    bool CanBeInteracted() const override;
    void Interact(InteractionActionType action) override;

    Ref<Node> GetHiddenToolTransform() const { return _hiddenToolTransform; }
    /// What happens behind the black screen: the player stands by the bed next morning, rested.
    void HandleSleep();

private:
    void TryTakeTool();
    void TrySleep();

    Ref<Node> _wakeUpPosition;
    Ref<Node> _hiddenToolTransform;
    bool _isSleeping = false;
};

} // namespace underbunk
