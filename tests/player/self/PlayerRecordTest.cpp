/*
 * Checks the player's lasting record: currencies, upgrades, keys, compass and finds, and the
 * achievements earned along the way. Tests change the record through the manager and the
 * inventory, or load one with odd values, and compare what is kept. Where a kill and a restart
 * come between, the values read afterwards can only come from the disk.
 */
#include "player/digging/ShovelTool.h"
#include "support/PlayerTest.h"
#include "support/TrophyShelf.h"

namespace underbunk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using PlayerRecord = PlayerTest;
using enum PlayerCurrencyType;

std::vector<int> CarriedIds() {
    std::vector<int> ids;
    // Keeps the inventory's order, on which the comparisons below depend.
    for (const auto item : Inventory().ItemsInInventory()) ids.push_back(item.ItemId);
    return ids;
}

TEST_F(PlayerRecord, APaymentAndWhatItBoughtSurviveAKill) {
    Start();
    Manager().AddPlayerCurrency(ToiletPaper, 12.5f);
    // A new record holds 50 of this currency, so this payment empties it and the next one, of 1,
    // must be refused.
    ASSERT_TRUE(Manager().TryPay(Premium, 50));
    EXPECT_FALSE(Manager().TryPay(Premium, 1));
    Upgrade(UpgradeType::SlotsUpgrade).ChangeUpgradeLevel(1, true);
    Manager().AddPlayerKey(KeyType::YardKey);
    // Added twice on purpose: the saved list must hold the key once.
    Manager().AddPlayerKey(KeyType::YardKey);
    Manager().ActivateCompass();
    Inventory().TryAddOreToInventory(3);
    // Nothing here asks for a save, so the changes have to reach the disk within these frames.
    game.RunFor(0.2s);

    game.Kill();
    game.Restart();

    EXPECT_EQ(Manager().GetPlayerCurrencyValue(ToiletPaper), 12.5f);
    EXPECT_EQ(Manager().GetPlayerCurrencyValue(Premium), 0);
    EXPECT_EQ(Inventory().GetInventoryMaxSlots(), 15);
    EXPECT_EQ(Inventory().GetSpecialItemCap(), 3);
    EXPECT_TRUE(Manager().HasCompass());
    EXPECT_THAT(CarriedIds(), ElementsAre(3));
    EXPECT_EQ(game.NewestSave()["PLAYER_DATA"]["PlayerKeys"], Json::array({1}));
}

TEST_F(PlayerRecord, AnOddSaveLoadsAsFarAsItMakesSense) {
    // Holds an unknown upgrade type, levels beyond the table and below zero, and a debt. The
    // second currency is left out and falls back to its starting 50.
    const Json record = Json::parse(R"({"PlayerTimeInGame": 2000000.0, "PlayerToiletPaperCurrency": -4.5,
        "PlayerUpgrades": [{"UpgradeType": 77, "UpgradeLevel": 1}, {"UpgradeType": 1, "UpgradeLevel": 40},
        {"UpgradeType": 0, "UpgradeLevel": 26}, {"UpgradeType": 7, "UpgradeLevel": -2}]})");
    const Json inventory{{"ItemsInInventory", std::vector(5, Json{{"ItemId", 1}})}};
    Start(Save::AfterTutorial().With("PLAYER_DATA", record).With("PLAYER_INVENTORY", inventory));

    EXPECT_EQ(Manager().GetPlayerCurrencyValue(Premium), 50);
    EXPECT_EQ(Manager().GetPlayerCurrencyValue(ToiletPaper), -4.5f) << "a debt stays a debt";
    const PlayerUpgrade& shoes = Upgrade(UpgradeType::MovementRateUpgrade);
    EXPECT_EQ(shoes.UpgradeLevel(), 40);
    // The level stays 40, but the value is taken from the last row of the table.
    EXPECT_EQ(shoes.GetCurrentUpgradeValue(), shoes.GetUpgradeData()->GetUpgradeLevelDatas().back().UpgradeValue);
    // Each of these threw once: the tool beyond its record, and an offer of the row before the first.
    game.RunFor(0.5s);
    const auto tools = Player().GetNode().GetComponentsInChildren<ShovelTool>();
    ASSERT_EQ(tools.size(), 1);
    EXPECT_EQ(tools.front()->GetToolDigPower(), ToolOfLevel(26).UpgradeValue);
    EXPECT_EQ(Upgrade(UpgradeType::ToiletUpgrade).UpgradeLevel(), PlayerUpgrade::NotOwned);
    EXPECT_FALSE(Inventory().TryAddOreToInventory(2)) << "five finds in five slots";

    const float before = Manager().GetTotalPlayerPlaytime();
    game.RunFor(3s);
    // Near 2,000,000 a float moves in steps of 0.125, so adding single frames to it would be lost
    // to rounding; the tolerance allows for one such step.
    EXPECT_NEAR(Manager().GetTotalPlayerPlaytime() - before, 3, 0.2) << "a frame is below this float's precision";
}

TEST_F(PlayerRecord, RemovingTakesTheFirstOfEqualFinds) {
    Start();
    for (const int id : {1, 2, 1, 3, 2}) ASSERT_TRUE(Inventory().TryAddOreToInventory(id));

    Inventory().RemoveOreFromInventory({1});
    // No find has id 9, so that entry is passed over. The list goes from 2, 1, 3, 2 to 1, 3, 2.
    Inventory().RemoveOresFromInventory({{9}, {2}});
    EXPECT_THAT(CarriedIds(), ElementsAre(1, 3, 2));
    Inventory().RemoveOreFromInventoryById(3);
    EXPECT_THAT(CarriedIds(), ElementsAre(1, 2));
}

TEST_F(PlayerRecord, UpgradesSalesAndTheRarestFindEarnAchievements) {
    using enum AchievementType;
    Start();
    TrophyShelf achievements;

    Upgrade(UpgradeType::SlotsUpgrade).ChangeUpgradeLevel(2, false);
    // Level 2 and nine sales both stop one short: level 3 and the tenth sale below unlock theirs.
    Manager().UpdateSoldObjectsCount(9);
    EXPECT_THAT(achievements.unlocked, IsEmpty());

    Upgrade(UpgradeType::SlotsUpgrade).ChangeUpgradeLevel(3, false);
    Upgrade(UpgradeType::MovementRateUpgrade).ChangeUpgradeLevel(3, false);
    Upgrade(UpgradeType::EnergyUpgrade).ChangeUpgradeLevel(0, false);
    Manager().UpdateSoldObjectsCount(1);
    Inventory().TryAddOreToInventory(7);
    // The order is checked too, so it follows the order of the five calls above.
    EXPECT_THAT(achievements.unlocked,
                ElementsAre(SolidBackGains, LegDay, Strongman, Entrepreneur, BornUnderALuckyStar));
}

} // namespace
} // namespace underbunk
