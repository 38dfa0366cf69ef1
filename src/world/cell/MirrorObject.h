#pragma once

#include "player/interaction/BaseInteractableObject.h"

namespace underbunk {

/// In it the player sees his statistics.
class MirrorObject final : public BaseInteractableObject {
public:
    void Interact(InteractionActionType action) override;
};

} // namespace underbunk
