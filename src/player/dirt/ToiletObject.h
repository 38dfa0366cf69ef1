#pragma once

#include "player/interaction/BaseInteractableObject.h"

namespace underbunk {

/// Swallows the dirt that the player carries to it, and now and then chokes on it.
class ToiletObject final : public BaseInteractableObject {
public:
    void Describe(Fields& fields) override;
    InteractionActions GetInteractionActions() const override;
    bool CanBeInteracted() const override;
    void Interact(InteractionActionType action) override;

    bool IsClogged() const { return _unclogActionsCount > 0; }
    /// Draws how many pokes it will take to clear.
    void HandleClog();
    /// One poke.
    void HandleUnclog();

private:
    void Flush();
    void Splash() const;

    Ref<Node> _dirtParticleTransform;
    Ref<Node> _cloggedToiletObject;

    int _unclogActionsCount = 0;
};

} // namespace underbunk
