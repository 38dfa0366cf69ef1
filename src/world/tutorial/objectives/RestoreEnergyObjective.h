/*
 * Compares the current energy with the base value at each check; energy above the base counts as
 * full too.
 */
#pragma once

#include "player/PlayerManager.h"
#include "player/energy/EnergyHandler.h"
#include "world/tutorial/BaseTutorialObjective.h"

namespace underbunk {

/// Done once the energy is full.
class RestoreEnergyObjective final : public BaseTutorialObjective {
public:
    bool IsObjectiveDone() override {
        const Ref<EnergyHandler> energy = Player().GetEnergyHandler();
        return energy->CurrentEnergyValue() >= energy->GetBaseEnergyValue(false);
    }
};

} // namespace underbunk
