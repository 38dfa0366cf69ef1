#pragma once

#include "engine/scene/Record.h"
#include "engine/scene/Template.h"

#include <cstdint>
#include <string>
#include <vector>

namespace underbunk {

enum class FurnitureStatType : std::uint8_t { LowPrices, GuardTimeout, SleepingEfficiency };

struct FurnitureStatData {
    void Describe(Fields& fields);

    FurnitureStatType StatType{};
    float StatValue = 0;
};

/// A piece of furniture and what it does for the cell.
class FurnitureDataSO final : public Record {
public:
    void Describe(Fields& fields) override;

    const std::vector<FurnitureStatData>& GetFurnitureStats() const { return _furnitureStats; }
    const Template& GetFurnitureTemplateReference() const { return _furnitureTemplateReference; }
    int GetFurnitureId() const { return _furnitureId; }
    /// In premium currency.
    int GetFurniturePrice() const { return _furniturePrice; }
    /// In the current language.
    std::string GetFurnitureName() const;
    /// 0 for a stat that the piece does not list.
    float GetFurnitureStatValue(FurnitureStatType statType) const;

private:
    std::vector<FurnitureStatData> _furnitureStats;
    Template _furnitureTemplateReference;
    int _furnitureId = 0;
    int _furniturePrice = 0;
    std::string _furnitureName;
};

} // namespace underbunk
