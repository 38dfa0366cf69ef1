/*
 * Listens to the upgrade's change event between start and finish, and keeps what it heard in a
 * flag that IsObjectiveDone reads.
 */
#pragma once

#include "player/PlayerManager.h"
#include "world/tutorial/BaseTutorialObjective.h"

namespace underbunk {

/// Done when the upgrade next changes.
class BuyUpgradeObjective final : public BaseTutorialObjective {
public:
    void Describe(Fields& fields) override {
        BaseTutorialObjective::Describe(fields);
        fields.Required("upgradeType", _upgradeType);
    }

    bool IsObjectiveDone() override { return _wasUpgradeBought; }

    void OnObjectiveStarted() override {
        BaseTutorialObjective::OnObjectiveStarted();
        // The event carries no level here, so any change counts. An upgrade bought before the
        // start does not finish the step by itself.
        Upgrade(_upgradeType).e_OnUpgradeStateChanged.Subscribe(this, [this] { _wasUpgradeBought = true; });
    }

    void OnObjectiveFinished() override {
        BaseTutorialObjective::OnObjectiveFinished();
        Upgrade(_upgradeType).e_OnUpgradeStateChanged.Unsubscribe(this);
    }

private:
    UpgradeType _upgradeType = UpgradeType::ToolUpgrade;
    bool _wasUpgradeBought = false;
};

} // namespace underbunk
