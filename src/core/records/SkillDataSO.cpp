/*
 * Describes a skill with its list of levels and finds the data of one level by the level number
 * stored in it.
 */
#include "core/records/SkillDataSO.h"

#include "engine/base/Log.h"

#include <fmt/format.h>

#include <algorithm>

namespace underbunk {

void SkillUpgradeData::Describe(Fields& fields) {
    fields.Required("skillLevel", SkillLevel);
    fields.Required("skillValue", SkillValue);
    fields.Required("skillUpgradeCost", SkillUpgradeCost);
}

void SkillDataSO::Describe(Fields& fields) {
    fields.Required("skillUpgradeDatas", _skillUpgradeDatas);
    fields.Required("skillType", _skillType);
}

// Matches SkillLevel and not the index, so the order of the list does not matter here. With levels
// 0, 1 and 2, asking for 3 logs an error.
SkillUpgradeData SkillDataSO::GetSkillUpgradeDataByLevel(int level) const {
    const auto found = std::ranges::find(_skillUpgradeDatas, level, &SkillUpgradeData::SkillLevel);
    if (found != _skillUpgradeDatas.end()) return *found;
    Log::Error(fmt::format("Skill upgrade data with level {} does not exists!", level));
    return {};
}

} // namespace underbunk
