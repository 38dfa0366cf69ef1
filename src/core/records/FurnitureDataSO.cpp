/*
 * Reads a piece of furniture and its list of stats from a record; the name is held as a key and
 * translated on each call.
 */
#include "core/records/FurnitureDataSO.h"

#include "core/localization/LocalizationSystem.h"

#include <algorithm>

namespace underbunk {

void FurnitureStatData::Describe(Fields& fields) {
    fields.Required("statType", StatType);
    fields.Required("statValue", StatValue);
}

void FurnitureDataSO::Describe(Fields& fields) {
    // A piece may have no stats at all; each value then reads as 0.
    fields.Optional("furnitureStats", _furnitureStats);
    fields.Required("furnitureTemplateReference", _furnitureTemplateReference);
    fields.Required("furnitureId", _furnitureId);
    fields.Required("furniturePrice", _furniturePrice);
    fields.Required("furnitureName", _furnitureName);
}

std::string FurnitureDataSO::GetFurnitureName() const { return Localized(_furnitureName); }

float FurnitureDataSO::GetFurnitureStatValue(FurnitureStatType statType) const {
    // The first match wins, so a stat listed twice is not added up.
    const auto found = std::ranges::find(_furnitureStats, statType, &FurnitureStatData::StatType);
    return found == _furnitureStats.end() ? 0 : found->StatValue;
}

} // namespace underbunk
