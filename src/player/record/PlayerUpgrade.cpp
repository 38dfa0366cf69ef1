/*
 * Ties an upgrade level to the rows of its record, which give its value and its highest level. A
 * change of level goes through ChangeUpgradeLevel, which also hands out the achievements.
 */
#include "player/record/PlayerUpgrade.h"

#include "core/ports/IAchievements.h"
#include "core/records/ResourcesSystem.h"

#include <algorithm>

namespace underbunk {

void PlayerUpgrade::ListSavedMembers(SavedMembers& members) {
    members.Add("UpgradeType", _upgradeType);
    members.Add("UpgradeLevel", _upgradeLevel);
}

void PlayerUpgrade::ChangeUpgradeLevel(int newLevel, bool sendEvent) {
    _upgradeLevel = newLevel;
    UnlockAchievements();
    // Raised last, so that listeners already read the new level.
    if (sendEvent) e_OnUpgradeStateChanged.Raise(*this);
}

const UpgradeDataSO* PlayerUpgrade::GetUpgradeData() const { return Resources().GetUpgradeDataByType(_upgradeType); }

float PlayerUpgrade::GetCurrentUpgradeValue() const {
    if (_upgradeLevel <= NotOwned) return 0;
    // With three rows, level 5 reads row 2. If the record is absent or empty, LastLevel gives
    // NotOwned, and the next line returns 0 before the record is touched.
    const int row = std::min(_upgradeLevel, LastLevel());
    return row == NotOwned ? 0 : GetUpgradeData()->GetUpgradeLevelDatas()[static_cast<std::size_t>(row)].UpgradeValue;
}

int PlayerUpgrade::LastLevel() const {
    const UpgradeDataSO* data = GetUpgradeData();
    // The size becomes an int before 1 is taken off, so an empty record gives -1, which is
    // NotOwned, and not a huge unsigned number.
    return data ? static_cast<int>(data->GetUpgradeLevelDatas().size()) - 1 : NotOwned;
}

void PlayerUpgrade::UnlockAchievements() const {
    using enum AchievementType;
    switch (_upgradeType) {
    case UpgradeType::ToolUpgrade:
        // The tool at level 0 earns nothing; its first achievement comes with level 1.
        if (_upgradeLevel <= 0) break;
        UnlockAchievement(ShovelUpgrade);
        if (IsMaxLevel()) UnlockAchievement(HonorableDigger);
        break;
    case UpgradeType::MovementRateUpgrade:
        if (IsMaxLevel()) UnlockAchievement(LegDay);
        break;
    case UpgradeType::SlotsUpgrade:
        if (IsMaxLevel()) UnlockAchievement(SolidBackGains);
        break;
    case UpgradeType::EnergyUpgrade:
        UnlockAchievement(Strongman);
        if (IsMaxLevel()) UnlockAchievement(IronicallyItAlLComesDownToDiet);
        break;
    default: break;
    }
}

} // namespace underbunk
