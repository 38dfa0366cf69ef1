#pragma once

#include "player/interaction/BaseInteractableObject.h"

namespace underbunk {

/// The ladder at the end of the drain: climbing it ends the game.
class LadderObject final : public BaseInteractableObject {
public:
    bool CanBeInteracted() const override { return !_wasInteracted; }
    void Interact(InteractionActionType action) override;

private:
    /// The world comes back when the player goes on after the ending.
    void OnEnable() override { _wasInteracted = false; }

    bool _wasInteracted = false;
};

} // namespace underbunk
