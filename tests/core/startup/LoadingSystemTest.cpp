/*
 * Checks the loading overlay, which fades in, runs an action while the screen is dark, waits and
 * fades out again. The fixture starts the game for each test and notes the overlay's alpha
 * whenever an action runs, so a recorded 1 means that the action ran in full darkness and the
 * length of the list tells how often. Overlapping loads and failing actions go through the same
 * path.
 */
#include "core/startup/LoadingSystem.h"
#include "core/startup/GameManager.h"
#include "engine/base/Application.h"
#include "engine/gui/canvas/CanvasGroup.h"
#include "engine/gui/text/Label.h"
#include "support/FrameworkTest.h"

namespace underbunk {
namespace {

class LoadingOverlay : public FrameworkTest {
protected:
    void SetUp() override { game.Start(); }

    static Node& Overlay() { return *Scenes::Find("LoadingCanvas"); }
    static float Alpha() { return Overlay().GetComponent<CanvasGroup>()->Alpha(); }

    void Load(float fadeSpeed, float fadeOutDelay) {
        LoadingSystem::Instance()->HandleLoad([this] { alphaAtEachAction.push_back(Alpha()); }, "", fadeSpeed,
                                              fadeOutDelay, false);
    }

    std::vector<float> alphaAtEachAction;
};

TEST_F(LoadingOverlay, FadesInActsWaitsAndFadesOut) {
    // At speed 1 the fade in ends at 1 s, the wait at 3 s and the fade out at 4 s. The checks fall
    // at 0.5 s, 3.5 s and 4.1 s.
    Load(1, 2);
    game.RunFor(0.5s);
    EXPECT_NEAR(Alpha(), 0.5f, 0.02f);
    EXPECT_TRUE(alphaAtEachAction.empty());
    EXPECT_FALSE(Scenes::Find("ProgressGroup")->IsActiveSelf());

    game.RunFor(3s);
    EXPECT_THAT(alphaAtEachAction, testing::ElementsAre(1));
    EXPECT_NEAR(Alpha(), 0.5f, 0.02f);

    game.RunFor(0.6s);
    EXPECT_FALSE(Overlay().IsActiveSelf());
}

TEST_F(LoadingOverlay, ALoadOnTheHeelsOfStartUpShowsNoPercentage) {
    // SetUp has already started a game, so it must be ended before a start-up can be watched from
    // its beginning.
    game.Kill();
    game.Launch();
    game.RunUntil(IsGameInitialized, 10s);
    game.RunFor(0.5s);

    Load(1, 1);
    game.RunFrames(1);

    EXPECT_FALSE(Scenes::Find("ProgressGroup")->IsActiveSelf());
}

TEST_F(LoadingOverlay, EveryActionRunsOnceInTheDarkHoweverLoadsOverlap) {
    // The first load fades in until 1 s, waits until 2 s and is gone at 3 s. The second one thus
    // arrives in the same frame, during the fade in, the wait and the fade out, and just before
    // the end.
    for (const float secondsApart : {0.0f, 0.5f, 1.5f, 2.5f, 2.98f}) {
        SCOPED_TRACE(secondsApart);
        alphaAtEachAction.clear();
        Load(1, 1);
        game.RunFor(Driver::Duration(secondsApart));
        Load(2, 0);
        game.RunUntil([] { return !Overlay().IsActiveSelf(); }, 10s);

        EXPECT_THAT(alphaAtEachAction, testing::ElementsAre(1, 1));
    }
}

TEST_F(LoadingOverlay, AFailedActionIsNamedAndTheOverlayStillClears) {
    LoadingSystem::Instance()->HandleLoad([] { throw std::runtime_error("the ladder is gone"); }, "", 1, 1, false);
    game.RunFor(1.5s);
    // The action ran and threw at 1 s. The overlay is still dark at 1.5 s, so the message can be
    // read before the fade out ends at 3 s.
    EXPECT_EQ(log.TakeErrors("the ladder is gone"), 1);
    EXPECT_TRUE(Scenes::Find("FailureText")->IsActiveInHierarchy());
    EXPECT_EQ(Scenes::Find("FailureText")->GetComponent<Label>()->Text(), "the ladder is gone");

    game.RunFor(1.6s);
    EXPECT_FALSE(Overlay().IsActiveSelf());
    Load(1, 0);
    game.RunFor(1.5s);
    EXPECT_THAT(alphaAtEachAction, testing::ElementsAre(1));
    // A later load must hide the old failure. The application's own failure text stays empty,
    // because only a failed start-up sets it in these tests.
    EXPECT_FALSE(Scenes::Find("FailureGroup")->IsActiveSelf());
    EXPECT_TRUE(Application::Current().failure.empty());
}

} // namespace

} // namespace underbunk
