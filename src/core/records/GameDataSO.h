#pragma once

#include "core/records/RarityType.h"
#include "engine/scene/Record.h"

#include <vector>

namespace underbunk {

struct RarityColorData {
    void Describe(Fields& fields);

    underbunk::RarityType RarityType{};
    underbunk::Color Color;
};

/// The tuning of the game as a whole. Costs are in premium currency unless told otherwise.
class GameDataSO final : public Record {
public:
    void Describe(Fields& fields) override;

    int GetPriceNegotiationsCostForFivePaper() const { return _priceNegotiationsCostForFivePaper; }
    /// How far above the items' price a negotiation can go.
    int GetMaxPaperDiff() const { return _maxPaperDiff; }
    int GetBasePremiumDroneSpeedUpCost() const { return _basePremiumDroneSpeedUpCost; }
    float GetTimeToDroneArrive() const { return _timeToDroneArrive; }
    float GetBaseEnergyAmount() const { return _baseEnergyAmount; }
    /// In toilet paper.
    int GetEnergyRestoreCost() const { return _energyRestoreCost; }
    int GetPremiumEnergyRestoreCost() const { return _premiumEnergyRestoreCost; }
    int GetInventoryBaseSlotsCount() const { return _inventoryBaseSlotsCount; }
    int GetBasePremiumRocketBuildingSpeedUpCost() const { return _basePremiumRocketBuildingSpeedUpCost; }
    float GetRopeEnergyConsumeAmount() const { return _ropeEnergyConsumeAmount; }
    int GetPolicemanTimeoutAddCost() const { return _policemanTimeoutAddCost; }
    int GetGuardBribeCost() const { return _guardBribeCost; }
    /// The seconds of the guard's countdown, before furniture adds to them.
    float GetPolicemanBaseTimeout() const { return _policemanToiletPaperBaseTimeout; }
    /// The chance that a flush clogs the toilet, from 0 to 100.
    float GetToiletClogRarityPercentage() const { return _toiletClogRarityPercentage; }
    /// Black for a rarity without a colour.
    Color GetAppropriateColorForRarity(RarityType rarity) const;

private:
    int _priceNegotiationsCostForFivePaper = 0;
    int _maxPaperDiff = 0;
    int _basePremiumDroneSpeedUpCost = 0;
    float _timeToDroneArrive = 0;
    float _baseEnergyAmount = 0;
    int _energyRestoreCost = 0;
    int _premiumEnergyRestoreCost = 0;
    int _inventoryBaseSlotsCount = 0;
    int _basePremiumRocketBuildingSpeedUpCost = 0;
    float _ropeEnergyConsumeAmount = 0;
    int _policemanTimeoutAddCost = 0;
    int _guardBribeCost = 0;
    float _policemanToiletPaperBaseTimeout = 0;
    float _toiletClogRarityPercentage = 0;
    std::vector<RarityColorData> _rarityColors;
};

} // namespace underbunk
