/*
 * Checks what becomes of a bowl of stew when it is eaten, carried to a fridge, left without
 * support or held while its bearer is caught. Bowls and fridge come from the save, so each test
 * starts with them in known places. Carrying needs free hands, which is why the tool goes under
 * the bed before a bowl is grabbed.
 */
#include "player/food/FoodHandler.h"
#include "player/tunnel/TunnelTest.h"
#include "world/furniture/FurnitureHandler.h"

namespace underbunk {
namespace {

class Food : public TunnelTest {
protected:
    static constexpr int Stew = 8;
    static constexpr Vec3 OnTheTray{1.2f, 0.95f, -2.6f};
    static constexpr Vec3 FridgePlace{1.8f, 0, -0.8f};

    static Save WithFridge() {
        constexpr int MiniFridge = 9;
        const std::vector<FurnitureSerializationData> pieces{{MiniFridge, SerializableVector3(FridgePlace), {}}};
        return QuietPrison().With("Furniture_Data", pieces);
    }

    // Energy starts at 1, leaving room for what a meal restores, and the tool level is set after
    // Start so that he begins with a tool in his hands.
    void StartWithStew(const Save& save, const std::vector<Vec3>& places = {OnTheTray}) {
        std::vector<FoodObjectSerializationData> bowls;
        for (const Vec3& place : places) bowls.push_back({SerializableVector3(place), {}, Stew});
        Start(save.With("SPAWNED_FOODS", bowls).With("ENERGY_VALUE", 1.0f));
        Upgrade(UpgradeType::ToolUpgrade).ChangeUpgradeLevel(0, true);
    }
};

TEST_F(Food, EatenItRestoresItsShareOfTheEnergyAndIsGoneForGood) {
    StartWithStew(QuietPrison());
    const float share = All<FoodObject>().at(0)->GetFoodData()->GetEnergyRestorePercentage();
    player.AimAt("Stew");
    // This cell has no fridge to carry the bowl to; with one, the next test does reach for it.
    EXPECT_FALSE(TestPlayer::IsOffered(Grab));
    player.Press(Eat);
    EXPECT_FLOAT_EQ(Energy().CurrentEnergyValue(), 1 + share * Energy().GetBaseEnergyValue(false));

    game.Restart();
    EXPECT_THAT(All<FoodObject>(), testing::IsEmpty());
}

TEST_F(Food, CarriedToAContainerWithFreeHandsItKeepsThere) {
    StartWithStew(WithFridge());
    player.Use("Stew", Grab);
    EXPECT_TRUE(ToastSays("ui_put_aside_tool_first"));

    player.Use("Bed", HideTool);
    player.Use("Stew", Grab);
    player.WalkTo(Vec3(-0.5f, 0, -1.2f));
    EXPECT_FALSE(TestPlayer::IsOffered(Put));
    // One metre beside the fridge he may put the bowl down, while from the middle of the cell he
    // may not.
    player.WalkTo(FridgePlace - Axis::Right);
    player.Press(Put);

    game.Restart();
    EXPECT_LT(glm::length(Horizontal(All<FoodObject>().at(0)->GetNode().Position() - FridgePlace)), 0.01f);
    player.Use("Stew", Eat);
}

TEST_F(Food, NoneHangsInTheAirWhenWhatItStoodOnIsTakenAway) {
    const auto heights = [] {
        std::vector<int> centimetres;
        for (const Ref<FoodObject>& bowl : All<FoodObject>())
            centimetres.push_back(RoundHalfToEven(bowl->GetNode().Position().y * 100));
        return centimetres;
    };
    const auto onFridge = [](float height) { return FridgePlace + Axis::Up * height; };
    // Three bowls stand on the fridge 9 cm apart, and a fourth on the tray shows that nothing else
    // moves.
    StartWithStew(WithFridge(), {onFridge(0.78f), onFridge(0.87f), onFridge(0.96f), OnTheTray});

    // With the lowest bowl eaten, the others sink by one place, 87 to 78 and 96 to 87. Without the
    // fridge they drop by 78 more, to 0 and 9.
    All<FoodObject>().front()->Interact(Eat);
    EXPECT_THAT(heights(), testing::ElementsAre(78, 87, 95));

    player.Use(All<FurnitureObject>().at(0)->GetNode(), Grab);
    EXPECT_THAT(heights(), testing::ElementsAre(0, 9, 95));
}

TEST_F(Food, WhatHeCarriesWhenCaughtDoesNotStayInHisHand) {
    StartWithStew(WithFridge());
    player.Use("Bed", HideTool);
    player.Use("Stew", Grab);
    GetCaught();
    EXPECT_THAT(All<FoodObject>(), testing::IsEmpty());
    player.Use("Bed", TakeTool);
}

} // namespace
} // namespace underbunk
