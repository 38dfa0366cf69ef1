/*
 * Drinks one energy drink if one can be used and the player's node is active, restoring energy by
 * a share of 0.4 and lowering the count by one.
 */
#include "player/energy/EnergyDrinkHandler.h"

#include "core/audio/AudioManager.h"
#include "player/PlayerManager.h"
#include "player/energy/EnergyHandler.h"

namespace underbunk {
namespace {

constexpr float EnergyShareOfADrink = 0.4f;

} // namespace

void EnergyDrinkHandler::DrinkEnergyDrink() {
    if (!CanUseOne() || !Player().GetNode().IsActiveSelf()) return;

    Player().GetEnergyHandler()->RestoreEnergyByPercentage(EnergyShareOfADrink);
    // Cuts off the sound of a previous drink, so that two in a row do not overlap.
    AudioManager::Instance()->StopSound(SoundType::EnergyDrinkUse);
    PlaySound(SoundType::EnergyDrinkUse, false, false);
    ChangeEnergyDrinksCount(Count() - 1);
}

} // namespace underbunk
