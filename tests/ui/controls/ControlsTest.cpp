#include "engine/base/Screen.h"
#include "engine/gui/canvas/Canvas.h"
#include "engine/gui/canvas/CanvasGroup.h"
#include "engine/gui/text/Label.h"
#include "player/PlayerManager.h"
#include "player/energy/EnergyDrinkHandler.h"
#include "player/input/PlayerInputSystem.h"
#include "player/throwables/DynamiteHandler.h"
#include "player/throwables/GlowstickHandler.h"
#include "support/GameTest.h"
#include "support/InterfaceFaults.h"
#include "ui/UIManager.h"
#include "ui/controls/ControllersUI.h"

namespace underbunk {
namespace {

class TouchControls : public GameTest {
protected:
    TouchControls() {
        game.Resize({844, 390});
        game.Start(Save::AfterTutorial());
    }

    static PlayerInputSystem& PlayerInput() { return *PlayerInputSystem::Instance(); }
    static Vec2 Units(float x, float y) { return Vec2(x, y) * Canvas::ScaleFactor(); }
    static Vec2 CenterOf(std::string_view name) { return Layout::ScreenArea(*Scenes::Find(name)).Center(); }
    static float AlphaOf(std::string_view name) { return Scenes::Find(name)->GetComponent<CanvasGroup>()->Alpha(); }

    static std::string DrinksShown() { return Scenes::Find("EnergyDrinkButton/Amount")->GetComponent<Label>()->Text(); }

    static constexpr Vec2 OnLookArea{560, 200};
};

TEST_F(TouchControls, TheStickComesToTheThumbWhileAnotherFingerHoldsTheRope) {
    const Vec2 rest = CenterOf("Stick");
    const Vec2 thumb{200, 180};
    game.FingerDown(1, thumb);
    game.FingerDown(2, game.PointOn("RopeButton"));
    game.FingerMove(1, thumb + Units(0, 200));

    EXPECT_LT(glm::distance(CenterOf("Stick"), thumb), 0.01f);
    EXPECT_EQ(AlphaOf("Stick"), 0.4f);
    EXPECT_EQ(PlayerInput().GetPlayerMovementInput(), Vec2(0, 1));
    EXPECT_TRUE(PlayerInput().IsRopeUsed());

    game.FingerUp(1, thumb);
    game.FingerUp(2, thumb);
    EXPECT_EQ(CenterOf("Stick"), rest);
    EXPECT_EQ(AlphaOf("Stick"), 1);
    EXPECT_EQ(PlayerInput().GetPlayerMovementInput(), Vec2());
    EXPECT_FALSE(PlayerInput().IsRopeUsed());
}

TEST_F(TouchControls, ALookDragCountsForOneFrameAndLetsTapsThrough) {
    game.FingerDown(1, OnLookArea);
    game.FingerMove(1, OnLookArea + Units(100, 0));
    EXPECT_NEAR(PlayerInput().GetPlayerRotationInput().x, 625, 0.01);
    game.RunFrames(1);
    EXPECT_EQ(PlayerInput().GetPlayerRotationInput(), Vec2());

    EXPECT_FALSE(UIManager::Instance()->IsPointBlocked(OnLookArea));
    EXPECT_TRUE(UIManager::Instance()->IsPointBlocked(CenterOf("RopeButton")));
}

TEST_F(TouchControls, HidingTheInterfaceLetsGoOfEverything) {
    game.FingerDown(1, {100, 100});
    game.FingerMove(1, {100, 200});
    game.FingerDown(2, game.PointOn("RopeButton"));
    game.FingerDown(3, OnLookArea);
    game.FingerMove(3, OnLookArea + Units(50, 0));

    UIManager::Instance()->HandleMainCanvas(false);
    game.RunFrames(1);

    EXPECT_EQ(PlayerInput().GetPlayerMovementInput(), Vec2());
    EXPECT_EQ(PlayerInput().GetPlayerRotationInput(), Vec2());
    EXPECT_FALSE(PlayerInput().IsRopeUsed());
    EXPECT_FALSE(UIManager::Instance()->GetUiElementFromMainCanvasOfType<ControllersUI>());
    EXPECT_EQ(log.TakeErrors("UI Element of type ControllersUI does not exists!"), 1);
}

TEST_F(TouchControls, AnItemButtonFollowsTheCountAndTheCap) {
    Upgrade(UpgradeType::SlotsUpgrade).ChangeUpgradeLevel(1, true);
    EXPECT_EQ(DrinksShown(), "0/3");
    EXPECT_EQ(AlphaOf("EnergyDrinkButton"), 0.5f);

    Player().GetEnergyDrinkHandler()->AddEnergyDrinks(2);
    EXPECT_EQ(DrinksShown(), "2/3");
    EXPECT_EQ(AlphaOf("EnergyDrinkButton"), 1);
}

TEST_F(TouchControls, EachItemButtonUsesItsOwnItem) {
    player.PlaceAt({0, -13.5f, 0}); // In the drain: deep enough to throw things.
    Player().GetEnergyDrinkHandler()->AddEnergyDrinks(1);
    Player().GetGlowstickHandler()->AddGlowsticks(1);
    Player().GetDynamiteHandler()->AddDynamites(1);
    const auto countsAfter = [this](std::string_view button) {
        game.Tap(button);
        game.RunFor(0.3s);
        return std::array{Player().GetEnergyDrinkHandler()->Count(), Player().GetGlowstickHandler()->Count(),
                          Player().GetDynamiteHandler()->Count()};
    };

    EXPECT_THAT(countsAfter("EnergyDrinkButton"), testing::ElementsAre(0, 1, 1));
    EXPECT_THAT(countsAfter("GlowstickButton"), testing::ElementsAre(0, 0, 1));
    EXPECT_THAT(countsAfter("DynamiteButton"), testing::ElementsAre(0, 0, 0));
}

TEST_F(TouchControls, AllAreInReachOnAPhoneWithANotch) {
    Screen::Current().unsafe = {.left = 47, .bottom = 21, .right = 47};

    EXPECT_THAT(InterfaceFaults(), testing::IsEmpty());
    for (const char* name : {"DigButton", "RopeButton", "EnergyDrinkButton", "DynamiteButton", "GlowstickButton"}) {
        EXPECT_TRUE(game.CanTouch(name)) << name;
    }
}

} // namespace
} // namespace underbunk
