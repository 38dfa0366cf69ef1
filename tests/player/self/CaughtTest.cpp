/*
 * Plays through being caught: the player is struck, tips over, and after a load stands at his
 * spawn point with a quarter of his energy, no finds, and a shovel one level lower unless it was
 * hidden. Tests start from a save with a level 2 shovel and then call TakeThePunch, which samples
 * his tilt on the way.
 */
#include "player/digging/DigHandler.h"
#include "player/dirt/PlayerHands.h"
#include "player/energy/EnergyHandler.h"
#include "support/PlayerTest.h"

namespace underbunk {
namespace {

class Caught : public PlayerTest {
protected:
    void StartWithShovel(bool isHidden) {
        // Level 2 leaves a level to lose: it ends at 1 when the tool is in sight and at 2 when
        // hidden.
        const Json shovel{{"UpgradeType", 0}, {"UpgradeLevel", 2}};
        Start(Save::AfterTutorial()
                  .With("PLAYER_DATA", Json{{"PlayerUpgrades", Json::array({shovel})}})
                  .With("IS_TOOL_HIDDEN", isHidden ? 1 : 0));
    }

    void TakeThePunch() {
        Player().HandlePacification({0.5f, 0, 0.8f});
        game.RunFor(1.9s);
        // Has to be read before the load ends, because by then he is upright again.
        uprightness = Player().GetNode().Up().y;
        game.RunUntilLoaded();
    }

    static int ToolLevel() { return Upgrade(UpgradeType::ToolUpgrade).UpgradeLevel(); }

    float uprightness = 1; ///< Just before the screen is black.
};

TEST_F(Caught, HeKeelsOverAndWakesInHisCellThePoorer) {
    StartWithShovel(false);
    Inventory().TryAddOreToInventory(1);
    const Vec3 spawn = player.Feet();
    // Moved away first, or the distance check below would pass without his being carried back.
    player.PlaceAt({3, 0, -4.8f});

    TakeThePunch();

    EXPECT_LT(uprightness, 0.8f);
    EXPECT_LT(glm::distance(player.Feet(), spawn), 0.05f);
    EXPECT_GT(Player().GetNode().Up().y, 0.999f);
    EXPECT_THAT(Inventory().ItemsInInventory(), testing::IsEmpty());
    EXPECT_EQ(Player().GetEnergyHandler()->CurrentEnergyValue(),
              Player().GetEnergyHandler()->GetBaseEnergyValue(false) / 4);
    EXPECT_EQ(ToolLevel(), 1);
    EXPECT_TRUE(Manager().HasBeenCaught());
    player.WalkTo("WakeUpSpot");
}

TEST_F(Caught, AHiddenToolKeepsItsLevel) {
    StartWithShovel(true);
    TakeThePunch();
    EXPECT_EQ(ToolLevel(), 2);
}

TEST_F(Caught, TheToolThatMadeWayForDirtComesBackUp) {
    StartWithShovel(false);
    // Noted while the tool is still up, since the next line lowers it.
    const Vec3 raised = NodeAt("ToolHolder").LocalPosition();
    Player().GetDigHandler()->HandleDigToolVisibility(false);
    Player().GetPlayerHands()->HandleHandsVisibility(true);

    TakeThePunch();

    EXPECT_FALSE(Player().GetPlayerHands()->AreHandsShown());
    EXPECT_EQ(NodeAt("ToolHolder").LocalPosition(), raised);
}

TEST_F(Caught, NothingHappensWhileTheGameCannotBeLost) {
    Start();
    Manager().SetCanGameover(false);
    // The callback fails the test if it runs, and three seconds of frames give a delayed one time
    // to do so.
    Manager().HandlePlayerGameOver([] { FAIL(); }, false, true, true, "ui_busted_catched");
    game.RunFor(3s);
    EXPECT_FALSE(Manager().HasBeenCaught());
}

} // namespace
} // namespace underbunk
