/*
 * Drives the on-screen controls with raw finger events and checks what reaches PlayerInputSystem,
 * the item handlers and the layout. TouchControls starts each test on a small landscape screen
 * with the tutorial finished, so that nothing is locked. ControlsLayout leaves the start to its
 * test, which goes through several screen sizes. Distances of a drag are given in canvas units and
 * scaled to pixels, so that they mean the same on every screen.
 */
#include "core/ports/Tutorial.h"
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
    // The size is set before the start, so the interface is first laid out for this screen.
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
    // A long drag, to show that the input stops at length 1 and that the stick stays where the
    // thumb first landed.
    game.FingerMove(1, thumb + Units(0, 200));

    EXPECT_LT(glm::distance(CenterOf("Stick"), thumb), 0.01f);
    EXPECT_EQ(AlphaOf("Stick"), 0.4f);
    EXPECT_EQ(PlayerInput().GetPlayerMovementInput(), Vec2(0, 1));
    EXPECT_TRUE(PlayerInput().IsRopeUsed());

    game.FingerUp(1, thumb);
    // The finger is lifted away from the rope button, and the rope must be let go all the same.
    game.FingerUp(2, thumb);
    EXPECT_EQ(CenterOf("Stick"), rest);
    EXPECT_EQ(AlphaOf("Stick"), 1);
    EXPECT_EQ(PlayerInput().GetPlayerMovementInput(), Vec2());
    EXPECT_FALSE(PlayerInput().IsRopeUsed());
}

// Rotation input is the drag of the current frame, not a state like that of the stick: with the
// finger still down but at rest, the next frame must read zero. Otherwise the view would go on
// turning.
TEST_F(TouchControls, ALookDragCountsForOneFrameAndLetsTapsThrough) {
    game.FingerDown(1, OnLookArea);
    game.FingerMove(1, OnLookArea + Units(100, 0));
    EXPECT_NEAR(PlayerInput().GetPlayerRotationInput().x, 625, 0.01);
    game.RunFrames(1);
    EXPECT_EQ(PlayerInput().GetPlayerRotationInput(), Vec2());

    // The look area covers much of the screen, so it must not count as blocking, or taps on the
    // world would never arrive. A real button must block.
    EXPECT_FALSE(UIManager::Instance()->IsPointBlocked(OnLookArea));
    EXPECT_TRUE(UIManager::Instance()->IsPointBlocked(CenterOf("RopeButton")));
}

// No finger is lifted here. Hiding the canvas alone must reset the stick, the look and the rope,
// or he would keep walking with no controls in sight.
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
    // The lookup just above finds nothing and logs this error, exactly once.
    EXPECT_EQ(log.TakeErrors("UI Element of type ControllersUI does not exists!"), 1);
}

TEST_F(TouchControls, AnItemButtonFollowsTheCountAndTheCap) {
    // Level 1 of this upgrade gives the cap of 3 that the label shows after the slash.
    Upgrade(UpgradeType::SlotsUpgrade).ChangeUpgradeLevel(1, true);
    EXPECT_EQ(DrinksShown(), "0/3");
    // With none to use the button is dimmed to half, and full again as soon as there is one.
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
    // Taps one button and returns all three counts, so that a button wired to the wrong item shows
    // up as well. The counts carry over from one call to the next: 1, 1, 1 becomes 0, 1, 1, then
    // 0, 0, 1, then 0, 0, 0.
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
    // Of the 844 by 390 screen this leaves 750 by 369 for the controls.
    Screen::Current().unsafe = {.left = 47, .bottom = 21, .right = 47};

    EXPECT_THAT(InterfaceFaults(), testing::IsEmpty());
    for (const char* name : {"DigButton", "RopeButton", "EnergyDrinkButton", "DynamiteButton", "GlowstickButton"}) {
        EXPECT_TRUE(game.CanTouch(name)) << name;
    }
}

class ControlsLayout : public GameTest {
protected:
    static Area AreaOf(std::string_view name) { return Layout::ScreenArea(*Scenes::Find(name)); }
    static Vec2 Units(float x, float y) { return Vec2(x, y) * Canvas::ScaleFactor(); }

    /// The walk and the look that a short drag upwards from the point gives.
    std::pair<Vec2, Vec2> DragUpFrom(Vec2 point) {
        game.FingerDown(1, point);
        game.FingerMove(1, point + Units(0, 100));
        const PlayerInputSystem& input = *PlayerInputSystem::Instance();
        // Read while the finger is still down, because lifting it sets the movement back to zero.
        std::pair<Vec2, Vec2> result{input.GetPlayerMovementInput(), input.GetPlayerRotationInput()};
        game.FingerUp(1, point + Units(0, 100));
        return result;
    }
};

// The thumb walks from the lower left, where the stick rests; a drag that starts anywhere else looks, even
// just under the task or at the right edge, where a right thumb turns.
TEST_F(ControlsLayout, ADragWalksFromTheLowerLeftAndLooksFromEverywhereElse) {
    for (const Vec2& screen : {Vec2(844, 390), Vec2(1280, 720), Vec2(2560, 1600)}) {
        game.Resize(screen);
        // At this step of the tutorial both the task panel and the hint for walking are on screen,
        // and the test measures both.
        game.Start(Save().With("TUT_STATE", static_cast<int>(TutorialStep::Move)));
        game.RunFor(0.5s);
        const Area task = AreaOf("TaskPanel");
        const Area dig = AreaOf("DigButton");
        // 40 units to the right of the stick's edge: the area for walking reaches further than the
        // stick that is drawn.
        const Vec2 besideTheStick{AreaOf("Stick").max.x + Units(40, 0).x, AreaOf("Stick").Center().y};

        const auto [walk, noLook] = DragUpFrom(besideTheStick);
        EXPECT_GT(walk.y, 0.5f) << screen.x;
        EXPECT_EQ(noLook, Vec2()) << screen.x;
        // Just under the task, just above the dig button, and near the right edge at half height,
        // which on the first screen is about (819, 195).
        for (const Vec2& start : {Vec2(task.Center().x, task.min.y - Units(0, 40).y),
                                  Vec2(dig.Center().x, dig.max.y + Units(0, 60).y), screen * Vec2(0.97f, 0.5f)}) {
            const auto [noWalk, look] = DragUpFrom(start);
            EXPECT_EQ(noWalk, Vec2()) << screen.x << " from " << start.x << ", " << start.y;
            EXPECT_GT(look.y, 0) << screen.x << " from " << start.x << ", " << start.y;
        }
        EXPECT_EQ(AreaOf("MoveHint/Hint/Zone"), AreaOf("MoveArea")) << "the hint shows where the thumb walks";
        EXPECT_THAT(InterfaceFaults(), testing::IsEmpty()) << screen.x;
        // Each size needs a fresh start, so the game is ended before the next round.
        game.Kill();
    }
}

} // namespace
} // namespace underbunk
