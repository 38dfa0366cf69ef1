#pragma once

#include "player/interaction/BaseInteractableObject.h"

namespace underbunk {

/// A can that stands in the world until the player puts it into his backpack.
class EnergyDrinkObject final : public BaseInteractableObject {
public:
    void Interact(InteractionActionType action) override;
};

} // namespace underbunk
