#include "player/food/FoodHandler.h"
#include "player/tunnel/TunnelTest.h"

namespace underbunk {
namespace {

class Food : public TunnelTest {
protected:
    static constexpr int Stew = 8;
    static constexpr Vec3 FridgePlace{1.8f, 0, -0.8f};

    void StartWithStew() {
        const std::vector<FoodObjectSerializationData> stew{{SerializableVector3({1.2f, 0.95f, -2.6f}), {}, Stew}};
        Start(QuietPrison().With("SPAWNED_FOODS", stew).With("ENERGY_VALUE", 1.0f));
        Upgrade(UpgradeType::ToolUpgrade).ChangeUpgradeLevel(0, true);
    }

    static void PlaceFridge() {
        Template("templates/furniture/MiniFridge.json").Instantiate(nullptr, Pose{FridgePlace, {}});
    }
};

TEST_F(Food, EatenItRestoresItsShareOfTheEnergyAndIsGoneForGood) {
    StartWithStew();
    const float share = All<FoodObject>().at(0)->GetFoodData()->GetEnergyRestorePercentage();
    player.AimAt("Stew");
    EXPECT_FALSE(TestPlayer::IsOffered(Grab));
    player.Press(Eat);
    EXPECT_FLOAT_EQ(Energy().CurrentEnergyValue(), 1 + share * Energy().GetBaseEnergyValue(false));

    game.Restart();
    EXPECT_THAT(All<FoodObject>(), testing::IsEmpty());
}

TEST_F(Food, CarriedToAContainerWithFreeHandsItKeepsThere) {
    StartWithStew();
    PlaceFridge();
    player.Use("Stew", Grab);
    EXPECT_TRUE(ToastSays("ui_put_aside_tool_first"));

    player.Use("Bed", HideTool);
    player.Use("Stew", Grab);
    player.WalkTo(Vec3(-0.5f, 0, -1.2f));
    EXPECT_FALSE(TestPlayer::IsOffered(Put));
    player.WalkTo(FridgePlace - Axis::Right);
    player.Press(Put);

    game.Restart();
    EXPECT_LT(glm::length(Horizontal(All<FoodObject>().at(0)->GetNode().Position() - FridgePlace)), 0.01f);
    player.Use("Stew", Eat);
}

TEST_F(Food, WhatHeCarriesWhenCaughtDoesNotStayInHisHand) {
    StartWithStew();
    PlaceFridge();
    player.Use("Bed", HideTool);
    player.Use("Stew", Grab);
    GetCaught();
    EXPECT_THAT(All<FoodObject>(), testing::IsEmpty());
    player.Use("Bed", TakeTool);
}

} // namespace
} // namespace underbunk
