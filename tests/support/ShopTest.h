#pragma once

#include "player/body/PlayerObject.h"
#include "player/energy/EnergyHandler.h"
#include "support/PrisonTest.h"
#include "world/cell/PlayerCellDoors.h"
#include "world/environment/EntitiesManager.h"
#include "world/furniture/FurnitureHandler.h"

namespace underbunk {

/// A player with money to spend.
class ShopTest : public PrisonTest {
protected:
    static constexpr float Fortune = 500;
    static constexpr Vec3 Hall{0.15f, 0, -4.6f};
    static constexpr Vec3 WarehouseAisle{10, 0, -11};

    /// He has a fortune in both currencies and the warehouse key, unless the changes to his record say otherwise.
    static Save Wealthy(const Json& changes = Json::object(), const Save& save = TidyCell()) {
        Json record = save["PLAYER_DATA"];
        record.update({{"PlayerToiletPaperCurrency", Fortune},
                       {"PlayerPremiumCurrency", Fortune},
                       {"PlayerKeys", WriteSaved(std::vector{KeyType::WarehouseKey})}});
        record.update(changes);
        return save.With("PLAYER_DATA", record);
    }

    static int LevelOf(UpgradeType type) { return Upgrade(type).UpgradeLevel(); }
    static EnergyHandler& Energy() { return *Player().GetEnergyHandler(); }
    static bool IsEnergyFull() { return Energy().CurrentEnergyValue() == Energy().GetBaseEnergyValue(false); }
    static bool HasToasted(std::string_view key) { return TextOf("ToastText") == Localized(key); }

    void LeaveCellFor(Vec3 place) {
        Prison().GetPlayerCellDoors()->HandleDoorsState(true);
        player.PlaceAt(place);
        game.RunFor(0.3s);
    }

    void GoShopping(const Save& save = Wealthy()) {
        Start(save);
        LeaveCellFor(WarehouseAisle);
    }

    /// Has him caught, and waits until he is back in his cell.
    void GetCaught() {
        Manager().HandlePlayerGameOver(nullptr, false, false, false, "ui_busted_catched");
        game.RunFor(0.1s);
        game.RunUntilLoaded();
    }
};

} // namespace underbunk
