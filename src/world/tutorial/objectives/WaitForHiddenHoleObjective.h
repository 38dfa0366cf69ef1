#pragma once

#include "world/cell/CarpetObject.h"
#include "world/environment/EnvironmentManager.h"
#include "world/prison/PrisonBuilding.h"
#include "world/tutorial/BaseTutorialObjective.h"

namespace underbunk {

/// Done once the carpet lies over the hole.
class WaitForHiddenHoleObjective final : public BaseTutorialObjective {
public:
    bool IsObjectiveDone() override { return !Prison().GetPlayerCellCarpet()->IsOpened(); }
};

} // namespace underbunk
