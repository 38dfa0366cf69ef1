/*
 * Follows the game from launch until its managers are ready, and through restarts, reloads and
 * failures on the way. Start-up runs a list of steps one after another, shows the share completed
 * on the overlay, and stops at the first step that throws. Instances and Ref handles show which
 * objects exist: a handle to a destroyed object tests false.
 */
#include "core/cameras/CameraManager.h"
#include "core/startup/GameManager.h"
#include "core/time/GameTimeManager.h"
#include "engine/base/Application.h"
#include "engine/gui/text/Label.h"
#include "support/FrameworkTest.h"

#include <set>

namespace underbunk {
namespace {

using StartUp = FrameworkTest;
using ShippedGame = GameTest;

std::string TextOf(std::string_view labelName) { return Scenes::Find(labelName)->GetComponent<Label>()->Text(); }

TEST_F(ShippedGame, StartsAndComesBackWithoutAComplaint) {
    game.Start();
    // The second start reads back what the first one saved, so saved values that cannot be read
    // would be logged here.
    game.Restart();

    EXPECT_EQ(log.Count("DOES NOT EXISTS"), 0);
    EXPECT_EQ(log.Count("DATA GET ERROR"), 0);
}

TEST_F(StartUp, CountsToAHundredAsTheManagersStart) {
    game.Launch();
    game.RunFrames(1);
    std::set<std::string> shown;
    for (int frame = 0; frame < 30; ++frame) {
        game.RunFrames(1);
        shown.insert(TextOf("ProgressText"));
    }

    // Eight steps give nine values. Halves round to the even number: 1/8 is 12.5 and shows 12%,
    // while 3/8 is 37.5 and shows 38%.
    EXPECT_THAT(shown, testing::UnorderedElementsAre("0%", "12%", "25%", "38%", "50%", "62%", "75%", "88%", "100%"));
    EXPECT_EQ(log.Count("]</color> Initialized"), 8);
}

TEST_F(StartUp, DuplicatesGiveWayToTheFirstOfTheirKind) {
    // This second manager has no steps to run. Had it taken over, the eight initialisations
    // counted below would be missing.
    AddNode(R"({"name": "SecondGame", "components": {"GameManager":
        {"gameData": "GameData", "terrainSceneIndex": 1, "initializableObjects": []}}})");
    AddNode(R"({"template": "scenes/core/Cameras.json", "name": "SecondCameras"})");
    // The duplicate is listed as a step too, so start-up must cope with a step whose object has
    // given way. The count of 8 shows that it is not initialised as a ninth.
    AddStartUpStep("SecondCameras");

    game.Start();

    EXPECT_FALSE(Scenes::Find("SecondGame"));
    EXPECT_FALSE(Scenes::Find("SecondCameras"));
    EXPECT_EQ(CameraManager::Instance()->GetNode().Name(), "CameraManager");
    EXPECT_EQ(log.Count("]</color> Initialized"), 8);
    EXPECT_EQ(Application::Current().targetFrameRate, 60);
}

TEST_F(StartUp, AFailingStepIsNamedOnTheOverlayAndStopsTheRest) {
    game.WriteContent("Data Assets/OreDatas/Broken.json", "{");
    game.Launch();
    game.RunFor(5s);

    EXPECT_FALSE(IsGameInitialized());
    // The clock's step comes after the failed one, so a missing instance shows that the remaining
    // steps did not run.
    EXPECT_FALSE(GameTimeManager::Instance());
    EXPECT_TRUE(Scenes::Find("FailureText")->IsActiveInHierarchy());
    EXPECT_THAT(TextOf("FailureText"),
                testing::AllOf(testing::HasSubstr("ResourcesSystem"), testing::HasSubstr("Broken.json")));
    EXPECT_EQ(Application::Current().failure, TextOf("FailureText"));
    EXPECT_EQ(log.TakeErrors("Start-up failed"), 1);
}

TEST_F(StartUp, ReloadingBringsUpAFreshTerrainAndFreshManagers) {
    game.Start();
    const Ref<Node> oldDirt = Scenes::Find("Dirt");
    GameManager::Instance()->LoadTerrainScene();
    game.RunFrames(5);
    // The old handle must be dead as well as a new Dirt be found, or a terrain that was never
    // unloaded would pass.
    EXPECT_FALSE(oldDirt);
    EXPECT_TRUE(Scenes::Find("Dirt"));

    const Ref<GameTimeManager> oldClock = GameTimeManager::Instance();
    Scenes::Load("MainScene");
    game.RunFrames(1);
    // Loading the scene has to reset this flag, or RunUntilLoaded could return before the new
    // managers are up.
    EXPECT_FALSE(IsGameInitialized());
    game.RunUntilLoaded();
    EXPECT_FALSE(oldClock);
    EXPECT_TRUE(GameTimeManager::Instance()->IsInitialized());
}

} // namespace

} // namespace underbunk
