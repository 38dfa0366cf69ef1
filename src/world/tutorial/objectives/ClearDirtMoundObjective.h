#pragma once

#include "player/PlayerManager.h"
#include "player/dirt/DirtMoundObject.h"
#include "player/dirt/PlayerHands.h"
#include "world/environment/EnvironmentManager.h"
#include "world/prison/PrisonBuilding.h"
#include "world/tutorial/BaseTutorialObjective.h"

namespace underbunk {

/// Done once no dirt is left, neither on the pile nor in the hands.
class ClearDirtMoundObjective final : public BaseTutorialObjective {
public:
    bool IsObjectiveDone() override {
        return Prison().GetDirtMoundObject()->CurrentDirtMoundLevel() == 0 &&
               !Player().GetPlayerHands()->AreHandsShown();
    }
};

} // namespace underbunk
