#pragma once

#include "engine/scene/Record.h"

#include <cstdint>
#include <vector>

namespace underbunk {

enum class SkillType : std::uint8_t {
    MovementSpeed,
    FasterDrone,
    BetterPrices,
    MoreInventorySlots,
    MoreEnergy,
    BetterJetpack
};

struct SkillUpgradeData {
    void Describe(Fields& fields);

    int SkillLevel = 0;
    float SkillValue = 0;
    float SkillUpgradeCost = 0;
};

/// A skill and its levels.
class SkillDataSO final : public Record {
public:
    void Describe(Fields& fields) override;

    const std::vector<SkillUpgradeData>& GetSkillUpgradeDatas() const { return _skillUpgradeDatas; }
    SkillType GetSkillType() const { return _skillType; }
    /// All zero, with an error in the log, for a level that the skill does not have.
    SkillUpgradeData GetSkillUpgradeDataByLevel(int level) const;
    int GetMaxSkillLevel() const { return static_cast<int>(_skillUpgradeDatas.size()) - 1; }

private:
    std::vector<SkillUpgradeData> _skillUpgradeDatas;
    SkillType _skillType{};
};

} // namespace underbunk
