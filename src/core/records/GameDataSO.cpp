/*
 * Reads the game's costs, amounts and timeouts from one record, together with a list that pairs
 * rarities with colours. The list is searched whenever a colour is asked for.
 */
#include "core/records/GameDataSO.h"

#include <algorithm>

namespace underbunk {

// Describes one entry of the rarityColors list; an entry needs both its rarity and its colour.
void RarityColorData::Describe(Fields& fields) {
    fields.Required("rarityType", RarityType);
    fields.Required("color", Color);
}

void GameDataSO::Describe(Fields& fields) {
    fields.Required("priceNegotiationsCostForFivePaper", _priceNegotiationsCostForFivePaper);
    fields.Required("maxPaperDiff", _maxPaperDiff);
    // The drone, rocket and rope values may be left out of the record, while all the other fields
    // must be there.
    fields.Optional("basePremiumDroneSpeedUpCost", _basePremiumDroneSpeedUpCost);
    fields.Optional("timeToDroneArrive", _timeToDroneArrive);
    fields.Required("baseEnergyAmount", _baseEnergyAmount);
    fields.Required("energyRestoreCost", _energyRestoreCost);
    fields.Required("premiumEnergyRestoreCost", _premiumEnergyRestoreCost);
    fields.Required("inventoryBaseSlotsCount", _inventoryBaseSlotsCount);
    fields.Optional("basePremiumRocketBuildingSpeedUpCost", _basePremiumRocketBuildingSpeedUpCost);
    fields.Optional("ropeEnergyConsumeAmount", _ropeEnergyConsumeAmount);
    fields.Required("policemanTimeoutAddCost", _policemanTimeoutAddCost);
    fields.Required("guardBribeCost", _guardBribeCost);
    fields.Required("policemanToiletPaperBaseTimeout", _policemanToiletPaperBaseTimeout);
    fields.Required("toiletClogRarityPercentage", _toiletClogRarityPercentage);
    fields.Required("rarityColors", _rarityColors);
}

Color GameDataSO::GetAppropriateColorForRarity(RarityType rarity) const {
    // The order of the list does not matter unless a rarity appears twice, when the first entry
    // counts. A rarity without an entry shows as black and raises no error.
    const auto found = std::ranges::find(_rarityColors, rarity, &RarityColorData::RarityType);
    return found == _rarityColors.end() ? Colors::Black : found->Color;
}

} // namespace underbunk
