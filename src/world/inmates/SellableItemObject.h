#pragma once

#include "core/records/UpgradeDataSO.h"
#include "player/interaction/BaseInteractableObject.h"

namespace underbunk {

/// What an inmate holds out through his bars: the next level of one upgrade.
class SellableItemObject final : public BaseInteractableObject {
public:
    UpgradeType GetSellableObjectUpgradeType() const { return _upgradeType; }
    const UpgradeLevelData& GetCurrentUpgradeLevelData() const { return _currentUpgradeLevelData; }

private:
    UpgradeType _upgradeType{};
    UpgradeLevelData _currentUpgradeLevelData;
};

} // namespace underbunk
