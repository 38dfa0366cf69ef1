#pragma once

#include "player/PlayerManager.h"
#include "world/environment/EntitiesManager.h"
#include "world/furniture/FurnitureHandler.h"
#include "world/tutorial/BaseTutorialObjective.h"

namespace underbunk {

/// Done once the player owns a piece of furniture, a better toilet or a better carpet.
class BuyFurnitureObjective final : public BaseTutorialObjective {
public:
    bool IsObjectiveDone() override {
        return Furniture().GetBoughtFurnituresCount() > 0 ||
               Upgrade(UpgradeType::ToiletUpgrade).UpgradeLevel() != PlayerUpgrade::NotOwned ||
               Upgrade(UpgradeType::CarpetUpgrade).UpgradeLevel() != PlayerUpgrade::NotOwned;
    }
};

} // namespace underbunk
