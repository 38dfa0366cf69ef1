/*
 * Covers the player's body: walking, looking, walls, the shaft and rope, the guide arrow, the
 * thrown paper rolls and input listeners. Tests start the game, hold keys or drag for a set time,
 * and then read his node, the camera or the scene. Expected numbers come from the upgrade tables,
 * the canvas scale or the timing of an animation, so a change to one of these shifts them.
 */
#include "core/audio/AudioManager.h"
#include "core/utils/Utils.h"
#include "engine/base/Application.h"
#include "engine/base/Screen.h"
#include "engine/gui/canvas/Canvas.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/camera/Camera.h"
#include "engine/terrain/Terrain.h"
#include "player/body/PaperObject.h"
#include "player/body/PathfindingArrowHandler.h"
#include "player/input/PlayerInputSystem.h"
#include "support/PlayerTest.h"

namespace underbunk {
namespace {

class PlayerBody : public PlayerTest {
protected:
    static PlayerInputSystem& Controls() { return *PlayerInputSystem::Instance(); }

    float SpeedWhileHolding(std::string_view key) {
        // Each measurement starts from the same spot, so that speeds taken before and after an
        // upgrade can be compared.
        player.PlaceAt("SpawnSpot");
        game.KeyDown(key);
        game.RunFor(0.1s);
        // Read while the key is still down, since he slows once it is released.
        const float speed = glm::length(Horizontal(Player().GetRigidbody()->Velocity()));
        game.KeyUp(key);
        return speed;
    }
};

TEST_F(PlayerBody, WalksFasterInBetterShoesAndNotAtAllWithoutControls) {
    Start();
    const float plainSpeed = SpeedWhileHolding("d");
    // Slow enough that a short press stops him at the edge of the hole in a cell three metres across.
    EXPECT_GT(plainSpeed, 1.2);
    EXPECT_LT(plainSpeed, 2);
    EXPECT_TRUE(AudioManager::Instance()->IsSoundPlaying(SoundType::Walk1));

    Upgrade(UpgradeType::MovementRateUpgrade).ChangeUpgradeLevel(2, true);
    Upgrade(UpgradeType::BasketballAgility).ChangeUpgradeLevel(0, true);
    const float upgrades =
        UpgradeValue(UpgradeType::MovementRateUpgrade) + UpgradeValue(UpgradeType::BasketballAgility);
    // Half the sum of both upgrades is added: a sum of 0.4 would make him 1.2 times as fast.
    EXPECT_NEAR(SpeedWhileHolding("d"), plainSpeed * (1 + upgrades / 2), 0.01);

    Controls().HandleInputs(false);
    EXPECT_EQ(SpeedWhileHolding("d"), 0);
}

TEST_F(PlayerBody, NoSwipeTurnsTheHeadOver) {
    Start();
    Controls().ChangeRotationSensitivity(100);
    const Vec3 facing = Player().GetNode().Forward();

    for (const float rise : {-200.0f, 200.0f}) {
        game.Drag({640, 360}, {640, 360 + rise}, 0s);
        const Node& eyes = Player().GetCameraTransform();
        // Multiplying by the sign lets one check serve both directions: he looks almost straight
        // down for -200 and straight up for 200.
        EXPECT_GT(eyes.Forward().y * glm::sign(rise), 0.99f);
        // Still leaning to the side he faced at first, so the pitch stopped short of vertical
        // instead of tipping over.
        EXPECT_GT(glm::dot(eyes.Forward(), facing), 0);
    }

    game.Restart();
    EXPECT_EQ(Controls().RotationInputSensitivity(), 100);
}

TEST_F(PlayerBody, ADragTurnsHimAsFarAcrossAsUpOnEveryScreen) {
    // A hundred canvas units at the default sensitivity: 100 / 100 x 25 x 25 x the fixed step, in degrees.
    constexpr float Degrees = 12.5f;
    Start();
    for (const Vec2& size : {Vec2(1280, 720), Vec2(844, 390), Vec2(2560, 1600)}) {
        game.Resize(size);
        player.PlaceAt("SpawnSpot");
        Player().ResetPlayerHead();
        // The same relative point on each screen, (896, 324) at 1280 x 720.
        const Vec2 from = size * Vec2(0.7f, 0.45f);
        // Turns canvas units into pixels: at a scale of 2 the swipe is 200 pixels long.
        const float swipe = 100 * Canvas::ScaleFactor();
        const float yaw = Player().GetNode().EulerAngles().y;
        game.Drag(from, from + Vec2(swipe, 0), 0.3s);
        // The helper brings the difference into a signed range, as the pitch check below needs:
        // 347.5 must read as -12.5. An upward swipe gives that negative pitch.
        EXPECT_NEAR(Utils::GetEuler360Rotation(Player().GetNode().EulerAngles().y - yaw), Degrees, 0.01) << size.x;

        game.Drag(from, from + Vec2(0, swipe), 0.3s);
        const float pitch = Utils::GetEuler360Rotation(Player().GetCameraTransform().LocalEulerAngles().x);
        EXPECT_NEAR(pitch, -Degrees, 0.01) << size.x;
    }
}

TEST_F(PlayerBody, TheViewStopsWellShortOfAWallAndNeverSeesHisOwnBody) {
    Start();
    // Finds whatever the centre of the view meets first, which may be his own body if the camera
    // is badly placed.
    const auto firstHit = [](float distance) {
        const Node& view = Camera::Main()->GetNode();
        return Physics::Raycast({view.Position(), view.Forward()}, distance);
    };
    // The window wall, a side wall, and a corner that he slides along into.
    for (const float yaw : {0.0f, 90.0f, 45.0f}) {
        player.PlaceAt(NodeAt("SpawnSpot").Position(), yaw);
        game.KeyDown("w");
        // At more than 1.2 m/s, four seconds cover over 4.8 m, more than the three metres of the
        // cell, so he ends up against the wall.
        game.RunFor(4s);
        game.KeyUp("w");
        game.RunFrames(1);
        const std::optional<RaycastHit> wall = firstHit(5);
        ASSERT_TRUE(wall) << yaw;
        EXPECT_GT(wall->distance, 0.38f) << yaw;
    }

    // The view sits behind his eyes; looking down, it must not come out of his head, or a tap would land on it.
    player.PlaceAt("SpawnSpot");
    for (const float rise : {-100.0f, -200.0f, -400.0f}) {
        game.Drag({640, 500}, {640, 500 + rise}, 0s);
        game.RunFrames(1);
        const std::optional<RaycastHit> floor = firstHit(5);
        ASSERT_TRUE(floor) << rise;
        EXPECT_NE(floor->node.Get(), &Player().GetNode()) << rise;
    }
}

TEST_F(PlayerBody, DropsIntoAShaftAndClimbsOutOnARopeThatLiftsNoHigherThanTheFloor) {
    Start();
    // The carpet and tiles cover the hole and would hold him up, so they go first. The carvings
    // are 0.7 apart and 0.8 in size, so they join into one shaft.
    for (const char* cover : {"Carpet", "Tile1", "Tile2", "Tile3", "Tile4"}) NodeAt(cover).SetActive(false);
    for (const float depth : {0.5f, 1.2f, 1.9f, 2.6f})
        Terrain::RequestCarve({.position = {0, -depth, 0}, .size = 0.8f});

    player.WalkTo({0.6f, 0, 1.1f});
    EXPECT_NEAR(player.Feet().y, 0, 0.02) << "round the hole, not through it";
    // On level floor a whole second on the rope must not lift him.
    game.Hold("RopeButton", 1s);
    EXPECT_NEAR(player.Feet().y, 0, 0.05);

    player.WalkTo({0, -3, 0});
    EXPECT_LT(player.Feet().y, -3);
    game.KeyDown("space");
    game.RunFor(0.1s);
    EXPECT_TRUE(NodeAt("Player/Rope").IsActiveSelf());
    game.KeyUp("space");

    // Climbing has to end level with the floor and put the rope away.
    player.Climb();
    EXPECT_NEAR(player.Feet().y, 0, 0.02);
    EXPECT_FALSE(NodeAt("Player/Rope").IsActiveSelf());
}

TEST_F(PlayerBody, TheGuideArrowTurnsToItsTargetAndStaysInSightWhereverHeLooks) {
    Start();
    // Aiming straight at a target 30 up and 100 away would give an x of about -0.96, so the -0.99
    // below also demands that the arrow stay level.
    Player().GetPathfindingArrowHandler()->EnablePathfindingArrow({-100, 30, 0});
    game.RunFor(2s);
    const Node& arrow = NodeAt("Player/Head/Eyes/GuideArrow");
    EXPECT_LT(arrow.Forward().x, -0.99f);

    // Held by the rope, he looks up; digging, down.
    for (const float height : {3.0f, 1.0f, -1.5f}) {
        player.LookAt(TestPlayer::Feet() + Vec3(0, height, 1));
        game.RunFor(0.5s);
        const Vec3 onScreen = Camera::Main()->WorldToScreenPoint(arrow.Position());
        const Vec2 size = Screen::Current().size;
        // A positive z means in front of the camera; without that check, a point behind it could
        // still project inside the screen.
        EXPECT_TRUE(onScreen.z > 0 && onScreen.x > 0 && onScreen.x < size.x && onScreen.y > 0 && onScreen.y < size.y)
            << "looking at " << height << " m";
        EXPECT_LT(arrow.Forward().x, -0.99f) << "looking at " << height << " m";
    }
}

TEST_F(PlayerBody, APaymentInRollsEndsOnceWithTheStackDownAndOneOfNothingNever) {
    Start();
    PaperObject& stack = *Player().GetPaperObject();
    const float rest = stack.GetNode().LocalPosition().y;
    // Counts only active children, since the rolls stay in the stack and are switched on and off.
    const auto rollsShown = [&] {
        return std::ranges::count_if(stack.GetNode().Children(),
                                     [](const Ref<Node>& roll) { return roll->IsActiveSelf(); });
    };
    int finished = 0;

    stack.PlayPaperAnimation([&] { ++finished; }, Ahead, 1);
    // The steps add up to 0.43, 0.47, 1.37 and 1.43 s, so they bracket the throw at 0.45 s and the
    // end at 1.4 s.
    game.RunFor(0.43s);
    EXPECT_FALSE(Controls().AreInputsEnabled());
    game.RunFor(0.04s);
    EXPECT_TRUE(Controls().AreInputsEnabled()) << "the one roll is thrown 0.45 s after the call";
    game.RunFor(0.9s);
    EXPECT_EQ(finished, 0);
    game.RunFor(0.06s);
    EXPECT_EQ(finished, 1) << "1.4 s after the call";
    EXPECT_NEAR(stack.GetNode().LocalPosition().y, rest, 1e-5f);

    stack.PlayPaperAnimation([&] { ++finished; }, Ahead, 25);
    // A payment of 25 shows only 11 rolls, yet it still ends with a single callback.
    EXPECT_EQ(rollsShown(), 11);
    game.RunFor(5s);
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(rollsShown(), 0);
    EXPECT_NEAR(stack.GetNode().LocalPosition().y, rest, 1e-5f);

    // With nothing to throw, the callback never comes and the stack stays one unit above its rest,
    // while the inputs remain on.
    stack.PlayPaperAnimation([&] { ++finished; }, Ahead, 0);
    game.RunFor(2s);
    EXPECT_TRUE(Controls().AreInputsEnabled());
    EXPECT_EQ(finished, 2);
    EXPECT_NEAR(stack.GetNode().LocalPosition().y, rest + 1, 1e-5f);
}

TEST_F(PlayerBody, TheBackquoteKeyFreesAndLocksTheCursorByTurns) {
    Start();
    // The first press yields an unlocked cursor, so the game starts with it locked.
    for (const bool isLocked : {false, true, false}) {
        game.PressKey("backquote");
        EXPECT_EQ(Application::Current().isCursorLocked, isLocked);
    }
}

TEST_F(PlayerBody, ListenersOfAnInputGroupHearItsActionsUntilTheyLeave) {
    struct MenuListener final : Object, IUIActions {
        void OnTouchPos(const InputAction& /*action*/) override {}
        void OnEnableMenu(const InputAction& /*action*/) override { ++calls; }
        int calls = 0;
    } listener;
    Start();

    Controls().Inputs().UI().AddCallbacks(&listener);
    game.PressKey("escape");
    // The listener lives on this stack frame, so it has to be removed before the test returns. The
    // second press must then leave the count at 3.
    Controls().Inputs().UI().RemoveCallbacks(&listener);
    game.PressKey("escape");

    EXPECT_EQ(listener.calls, 3) << "started, performed and canceled";
}

} // namespace
} // namespace underbunk
