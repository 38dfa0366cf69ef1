#pragma once

#include "core/records/UpgradeDataSO.h"
#include "core/saves/SavedValues.h"
#include "engine/async/Event.h"

#include <algorithm>

namespace underbunk {

/// The player's level in one kind of upgrade: the row of its record that he owns.
class PlayerUpgrade {
public:
    static constexpr int NotOwned = -1;

    Event<const PlayerUpgrade&> e_OnUpgradeStateChanged;

    PlayerUpgrade() = default;
    PlayerUpgrade(underbunk::UpgradeType upgradeType, int upgradeLevel)
        : _upgradeType(upgradeType), _upgradeLevel(upgradeLevel) {}

    void ListSavedMembers(SavedMembers& members);

    underbunk::UpgradeType UpgradeType() const { return _upgradeType; }
    int UpgradeLevel() const { return _upgradeLevel; }
    /// Unlocks the achievements that the level earns. Asks for no save.
    void ChangeUpgradeLevel(int newLevel, bool sendEvent);
    /// A level below not owned becomes not owned, without achievements or event.
    void RaiseToNotOwned() { _upgradeLevel = std::max(_upgradeLevel, NotOwned); }

    /// Null, and an error in the log, when the kind has no record.
    const UpgradeDataSO* GetUpgradeData() const;
    /// 0 while not owned; a level beyond the record reads its last row.
    float GetCurrentUpgradeValue() const;
    bool IsMaxLevel() const { return _upgradeLevel >= LastLevel(); }

private:
    int LastLevel() const;
    void UnlockAchievements() const;

    underbunk::UpgradeType _upgradeType{};
    int _upgradeLevel = NotOwned;
};

} // namespace underbunk
