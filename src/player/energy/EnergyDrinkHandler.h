#pragma once

#include "player/body/CarriedItemHandler.h"

namespace underbunk {

/// The energy drinks in the player's backpack.
class EnergyDrinkHandler final : public CarriedItemHandler {
public:
    Event<>& e_OnEnergyDrinkCountChanged = e_OnCountChanged;

    EnergyDrinkHandler() : CarriedItemHandler("ENERGY_DRINKS_COUNT") {}

    int GetEnergyDrinksCount() const { return Count(); }
    void AddEnergyDrinks(int energyDrinksToAdd) { SetCount(Count() + energyDrinksToAdd); }
    void ChangeEnergyDrinksCount(int newEnergyDrinksCount) { SetCount(newEnergyDrinksCount); }
    void HandleEnergyDrinksDrinking(bool isBlocked) { SetBlocked(isBlocked); }

    /// Does nothing when he cannot.
    void DrinkEnergyDrink();
};

} // namespace underbunk
