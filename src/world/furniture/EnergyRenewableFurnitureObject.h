#pragma once

#include "world/furniture/FurnitureObject.h"

namespace underbunk {

/// A piece that restores some energy once a day.
class EnergyRenewableFurnitureObject final : public FurnitureObject {
public:
    void Describe(Fields& fields) override;
    InteractionActions GetInteractionActions() const override;
    void Interact(InteractionActionType action) override;

private:
    float _energyRestoredPercentage = 0; ///< A fraction of the maximum.
};

} // namespace underbunk
