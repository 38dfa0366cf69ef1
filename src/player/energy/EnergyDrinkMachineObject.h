#pragma once

#include "player/interaction/BaseInteractableObject.h"

namespace underbunk {

/// Sells energy drinks for cash. A can waits on its tray until it is taken.
class EnergyDrinkMachineObject final : public BaseInteractableObject {
public:
    void Describe(Fields& fields) override;
    void Interact(InteractionActionType action) override;

private:
    static constexpr int ENERGY_DRINK_COST = 3;

    Task<> Dispense();

    Template _energyDrinkTemplate;
    Ref<Node> _energyDrinkSpawnpoint;
};

} // namespace underbunk
