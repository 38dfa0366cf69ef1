/*
 * Checks the player's energy and the cans that refill it: the maximum with its upgrades, drinking,
 * buying from the machine, and what a save keeps. Tests set a level of energy or a balance, act
 * through the handlers or the machine, and read the values back. Cans exist either as objects in
 * the scene or as a count that he carries, and a can must never be in both.
 */
#include "player/energy/EnergyDrinkHandler.h"
#include "player/energy/EnergyDrinkObject.h"
#include "player/energy/EnergyHandler.h"
#include "support/PlayerTest.h"

namespace underbunk {
namespace {

class PlayerEnergy : public PlayerTest {
protected:
    static EnergyHandler& Energy() { return *Player().GetEnergyHandler(); }
    static int CarriedDrinks() { return Player().GetEnergyDrinkHandler()->Count(); }
    static auto Cans() { return Scenes::MainRoot().GetComponentsInChildren<EnergyDrinkObject>(); }
};

TEST_F(PlayerEnergy, StartsFullFollowsItsUpgradesAndIsSavedInWholePoints) {
    Start();
    const float base = Energy().CurrentEnergyValue();
    EXPECT_EQ(base, Energy().GetBaseEnergyValue(false));

    // Level 0 is already a bought level and changes the maximum.
    Upgrade(UpgradeType::EnergyUpgrade).ChangeUpgradeLevel(0, true);
    Upgrade(UpgradeType::BenchPressEnergyUpgrade).ChangeUpgradeLevel(0, true);
    const float upgraded = base * (1 + UpgradeValue(UpgradeType::EnergyUpgrade));
    // Passing true leaves out the bench press bonus. With a base of 100, a factor of 0.5 and a
    // bonus of 20, the two results would be 150 and 170.
    EXPECT_EQ(Energy().GetBaseEnergyValue(true), upgraded);
    EXPECT_EQ(Energy().GetBaseEnergyValue(false), upgraded + UpgradeValue(UpgradeType::BenchPressEnergyUpgrade));

    Energy().ForceEnergy(12.5f);
    game.Restart();
    // The fraction is dropped: 12.5 comes back as 12.
    EXPECT_EQ(Energy().CurrentEnergyValue(), 12);
}

TEST_F(PlayerEnergy, DrinksRestoreTwoFifthsUpToTheMaximumWhileTheyLast) {
    Start(Save::AfterTutorial().With("ENERGY_VALUE", 10.0f).With("ENERGY_DRINKS_COUNT", 2));
    const float maximum = Energy().GetBaseEnergyValue(false);

    Player().GetEnergyDrinkHandler()->DrinkEnergyDrink();
    EXPECT_FLOAT_EQ(Energy().CurrentEnergyValue(), 10 + 0.4f * maximum);

    // One point below the maximum, so a drink worth two fifths has to be cut off there.
    Energy().ForceEnergy(maximum - 1);
    Player().GetEnergyDrinkHandler()->DrinkEnergyDrink();
    EXPECT_EQ(Energy().CurrentEnergyValue(), maximum);

    // Both drinks from the save are gone by now, so this third call must change nothing.
    Energy().ForceEnergy(5);
    Player().GetEnergyDrinkHandler()->DrinkEnergyDrink();
    EXPECT_EQ(Energy().CurrentEnergyValue(), 5);
    EXPECT_EQ(CarriedDrinks(), 0);
}

TEST_F(PlayerEnergy, TheMachineSellsOneCanATapAndTheyAreTakenOnlyWithRoomForThem) {
    // A can costs 3, so the 7 go to 4 and then 1, and the last tap cannot be paid for.
    Start(Save::AfterTutorial().With("PLAYER_DATA", Json{{"PlayerPremiumCurrency", 7}}));
    player.PlaceAt({-4, 0, -4.8f});
    player.AimAt("DrinksMachine");

    const auto cash = [] { return Manager().GetPlayerCurrencyValue(PlayerCurrencyType::Premium); };
    game.Tap("InteractionButton");
    game.RunFor(0.07s);
    game.Tap("InteractionButton");
    EXPECT_EQ(cash(), 4) << "taps 0.1 s apart buy once";
    for (int tap = 0; tap < 2; ++tap) {
        game.RunFor(0.17s);
        game.Tap("InteractionButton");
    }
    game.RunFor(1.1s);
    EXPECT_EQ(cash(), 1);
    EXPECT_EQ(TextOf("ToastText"), "You can’t afford that.");
    ASSERT_EQ(Cans().size(), 2);

    player.LookAt(Cans().front()->GetNode().Position() + Axis::Up * 0.1f);
    player.Press(InteractionActionType::Take);
    // One can already fills his pockets, so the second stays in the scene until the slots upgrade
    // makes room.
    player.Use("EnergyDrink", InteractionActionType::Take);
    EXPECT_EQ(TextOf("ToastText"), "Your pockets are full.");
    EXPECT_EQ(Cans().size(), 1);

    Upgrade(UpgradeType::SlotsUpgrade).ChangeUpgradeLevel(1, true);
    player.Use("EnergyDrink", InteractionActionType::Take);
    EXPECT_EQ(CarriedDrinks(), 2);
    EXPECT_THAT(Cans(), testing::IsEmpty());
}

TEST_F(PlayerEnergy, APaidCanIsNeitherLostNorDoubledByLeavingTheGame) {
    Start();
    player.PlaceAt({12.9f, 0, -6.5f}, 180);
    player.Use("DrinksMachine", InteractionActionType::BuyEnergyDrink);
    // Restarted between paying and taking: the can must be waiting in the scene. After the second
    // restart it must exist only in his count.
    game.Restart();
    ASSERT_EQ(Cans().size(), 1);

    player.PlaceAt({12.9f, 0, -6.5f}, 180);
    player.Use("EnergyDrink", InteractionActionType::Take);
    game.Restart();
    EXPECT_THAT(Cans(), testing::IsEmpty());
    EXPECT_EQ(CarriedDrinks(), 1);
}

} // namespace
} // namespace underbunk
