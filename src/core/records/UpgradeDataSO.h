#pragma once

#include "engine/scene/Record.h"
#include "engine/scene/Template.h"

#include <cstdint>
#include <string>
#include <vector>

namespace underbunk {

enum class UpgradeType : std::uint8_t {
    ToolUpgrade,
    MovementRateUpgrade,
    PricesUpgrade,
    SlotsUpgrade,
    EnergyUpgrade,
    EnergyRestoreUpgrade,
    CarpetUpgrade,
    ToiletUpgrade,
    BenchPressEnergyUpgrade,
    BasketballAgility,
};

/// One level of an upgrade, and the item that shows it with its local pose.
struct UpgradeLevelData {
    void Describe(Fields& fields);

    Template UpgradeVisualItemTemplateReference;
    Vec3 VisualItemTemplatePosition;
    Vec3 VisualItemTemplateRotationEuler;
    Vec3 VisualItemTemplateScale = Vec3(1);
    std::string UpgradeNameKey;
    int UpgradeLevel = 0;
    int UpgradeCost = 0;
    float UpgradeValue = 0;
};

/// Something that the player improves level by level.
class UpgradeDataSO : public Record {
public:
    void Describe(Fields& fields) override;

    UpgradeType GetUpgradeType() const { return _upgradeType; }
    /// The index is the level.
    const std::vector<UpgradeLevelData>& GetUpgradeLevelDatas() const { return _upgradeLevelDatas; }

private:
    UpgradeType _upgradeType{};
    std::vector<UpgradeLevelData> _upgradeLevelDatas;
};

/// The upgrade of the dig tool.
class ToolUpgradeDataSO final : public UpgradeDataSO {
public:
    void Describe(Fields& fields) override;

    const Template& GetToolTemplateReference() const { return _toolTemplateReference; }

private:
    Template _toolTemplateReference;
};

} // namespace underbunk
