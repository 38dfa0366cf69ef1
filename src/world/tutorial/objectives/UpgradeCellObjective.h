#pragma once

#include "world/environment/EnvironmentManager.h"
#include "world/prison/PrisonBuilding.h"
#include "world/tutorial/BaseTutorialObjective.h"

namespace underbunk {

/// Done once the cell has been expanded.
class UpgradeCellObjective final : public BaseTutorialObjective {
public:
    bool IsObjectiveDone() override { return Prison().GetPlayerCellUpgradeLevel() > 0; }
};

} // namespace underbunk
