#pragma once

#include "player/interaction/BaseInteractableObject.h"

namespace underbunk {

/// The ladder at the end of the drain: climbing it ends the game.
class LadderObject final : public BaseInteractableObject {
public:
    bool CanBeInteracted() const override { return !_wasInteracted; }
    void Interact(InteractionActionType action) override;

private:
    /// Never cleared: the ladder serves once while the game runs, also after the ending's continue.
    bool _wasInteracted = false;
};

} // namespace underbunk
