#include "core/localization/LocalizationSystem.h"
#include "core/time/GameTimeManager.h"
#include "engine/audio/AudioListener.h"
#include "engine/gui/text/Label.h"
#include "engine/io/Settings.h"
#include "services/game/AchievementManager.h"
#include "services/game/AnalyticsSystem.h"
#include "services/game/GameAdsSystem.h"
#include "services/game/RateWindowManager.h"
#include "services/kits/local/LocalGameServices.h"
#include "services/support/RecordedEvents.h"
#include "services/support/RemoteConfig.h"
#include "support/GameTest.h"
#include "support/InterfaceFaults.h"

#include <span>

namespace underbunk {
namespace {

class GameServices : public GameTest {
protected:
    // May be called again within a test, which then goes on in a new run with a new save. The
    // second that follows gives the services time to come up.
    void StartAtObjective(int objective) {
        game.Start(Save().With("TUT_STATE", objective));
        game.RunFor(1s);
    }

    static GameAdsSystem& Ads() { return *GameAdsSystem::Instance(); }
    static bool IsAdvertShowing() { return static_cast<bool>(Scenes::Find("AdvertCard")); }
    static bool IsMuted() { return AudioListener::Volume() == 0; }

    // Asks for an advert as well as checking for one, so a true result leaves an advert on the
    // screen.
    static bool ShowsInterstitialWhenAsked() {
        Ads().ShowInterstitial();
        return IsAdvertShowing();
    }

    // Opens the achievement list and leaves it open; the test that uses this goes on to read and
    // close it.
    static std::string UnlockedCount() {
        AchievementManager::ShowAchievements();
        return Scenes::Find("AchievementList/Count")->GetComponent<Label>()->Text();
    }
};

TEST_F(GameServices, InterstitialsWaitForTheTutorialAndTheirTimer) {
    game.Start();
    const std::string path = "services/" + Settings::Get<std::string>("app_key_android") + "/config.json";
    game.WriteContent(path, RemoteConfig()
                                .Network(RemoteConfig::ServiceName, "interstitial")
                                .Network(RemoteConfig::MediationName, "video")
                                .Meta("interstitial_first_boot", "0")
                                .Meta("interstitial_delay", "10")
                                .Text());
    // Objective 20 is still held back and 21 is not, although both use the same configuration.
    StartAtObjective(20);
    EXPECT_FALSE(ShowsInterstitialWhenAsked());

    StartAtObjective(21);
    EXPECT_TRUE(ShowsInterstitialWhenAsked());
    EXPECT_TRUE(IsMuted());
    game.RunFor(6s);
    EXPECT_FALSE(IsMuted());
    // The advert is over, but hardly any of the 10 seconds of delay have gone by.
    EXPECT_FALSE(ShowsInterstitialWhenAsked());

    game.RunFor(10s);
    Ads().ShowRewardedVideo({});
    game.RunFor(6s);
    // The 10 seconds before the video would have been enough. The rewarded video has started the
    // wait over, so another 10 are needed.
    EXPECT_FALSE(ShowsInterstitialWhenAsked());
    game.RunFor(10s);
    EXPECT_TRUE(ShowsInterstitialWhenAsked());
    // The interstitial that has just opened is not among the events yet.
    EXPECT_THAT(RecordedEvents("ad", "placement"), testing::ElementsAre("Interstitial_Android", "Rewarded_Android"));
}

TEST_F(GameServices, TheGameStandsStillBehindAnAdvertAndIsSavedAfterItsReward) {
    StartAtObjective(0);
    const double before = Time::SinceStart();

    Ads().ShowRewardedVideo([] { Ads().AddWatchedPremiumOfferCount(); });
    ASSERT_TRUE(IsAdvertShowing());
    // Stops as soon as the advert is gone, so that the clock can be compared before a frame of
    // play moves it on.
    game.RunUntil([] { return !IsAdvertShowing(); }, 6s);

    EXPECT_EQ(Time::SinceStart(), before);
    game.RunFrames(1);
    EXPECT_GT(Time::SinceStart(), before);
    // The count is raised inside the reward callback, so finding it in the newest save means that
    // the game was saved after the reward.
    EXPECT_EQ(game.NewestSave()["TIMES_WATCHED_PREMIUM_AD"], 1);
}

TEST_F(GameServices, ASecondRequestIsTheNetworksToRefuseAndTheFirstStillRewards) {
    StartAtObjective(0);
    std::string outcome;

    Ads().ShowRewardedVideo([&] { outcome += "first "; });
    Ads().ShowRewardedVideo([&] { outcome += "second "; }, [&] { outcome += "refused"; });
    game.RunFor(1s);
    // The refusal of the second request must not turn the sound back on while the first advert is
    // still running.
    EXPECT_TRUE(IsMuted());
    game.RunFor(5s);

    // The order counts too: the refusal is reported after the first advert has given its reward.
    EXPECT_EQ(outcome, "first refused");
    EXPECT_EQ(log.TakeErrors("Couldn't display a rewarded ad"), 1);
    EXPECT_FALSE(IsMuted());
}

TEST_F(GameServices, ARewardThatFailsIsLoggedAndTheSoundComesBack) {
    StartAtObjective(0);

    Ads().ShowRewardedVideo([] { throw std::runtime_error("no such reward"); });
    game.RunFor(6s);

    EXPECT_EQ(log.TakeErrors("no such reward"), 1);
    EXPECT_FALSE(IsMuted());
    // The advert itself counts as shown, even though its reward threw.
    EXPECT_THAT(RecordedEvents("ad", "action"), testing::ElementsAre("Show"));
}

TEST_F(GameServices, AnAdvertThatFailsLeavesTheSoundOn) {
    // Set before the start, since the options are what the game starts with.
    game.options.settings = {{"kit_faults", {"AdServiceShow"}}};
    StartAtObjective(0);
    std::string outcome;

    Ads().ShowRewardedVideo([&] { outcome += "reward"; }, [&] { outcome += "failure"; });
    game.RunFor(1s);

    EXPECT_EQ(outcome, "failure");
    EXPECT_FALSE(IsMuted());
    EXPECT_THAT(RecordedEvents("ad", "action"), testing::ElementsAre("FailedShow"));
}

TEST_F(GameServices, ThePlayGoesOnWithoutAConfiguration) {
    game.options.settings = {{"config_server", "https://nowhere.invalid"}};
    // Objective 21 is past the tutorial, so it is not the tutorial that holds the interstitial
    // back here.
    StartAtObjective(21);
    EXPECT_EQ(log.TakeErrors("plover</color>: "), 3);

    // Either callback would fail the test if it ran: without a configuration the request is
    // dropped without a word to the caller.
    Ads().ShowRewardedVideo([] { FAIL(); }, [] { FAIL(); });

    EXPECT_FALSE(ShowsInterstitialWhenAsked());
    EXPECT_FALSE(IsMuted());
}

TEST_F(GameServices, ReloadingTheSceneDoesNotStartThemAgain) {
    StartAtObjective(0);

    Scenes::Load("MainScene");
    game.RunFrames(2);
    game.RunUntilLoaded();

    // Counts over both loads of the scene, so a second start of the services would show up as a
    // second download.
    EXPECT_EQ(log.Count("Downloading from: "), 1);
    Ads().ShowRewardedVideo({});
    EXPECT_TRUE(IsAdvertShowing());
}

TEST_F(GameServices, TheConversionValueClimbsItsLadder) {
    StartAtObjective(0);

    for (const int points : {3, 4, 14, 20}) AnalyticsSystem::Instance()->UpdateConversionValue(points);

    // The 0 is there before the updates. Four updates then add five values, so a single update can
    // climb more than one step and records each on the way.
    EXPECT_THAT(RecordedEvents("conversion", "value"), testing::ElementsAre(0, 1, 12, 16, 30, 60));
    EXPECT_THAT(RecordedEvents("conversion", "coarse"),
                testing::ElementsAre("LOW", "LOW", "LOW", "MEDIUM", "HIGH", "HIGH"));
    const std::vector<Json> names = RecordedEvents("design", "name");
    // Taking the first four requires that at least four events were recorded; later ones are left
    // unchecked.
    EXPECT_THAT(std::span(names).first(4), testing::ElementsAre("CV_0", "CV_11", "CV_10", "CV_9"));
}

TEST_F(GameServices, AOneTimeEventIsRememberedAcrossRuns) {
    StartAtObjective(0);
    // Four sends, two in each run, must leave a single event. The repeat within a run and the one
    // after a restart are both covered.
    for (int run = 0; run < 2; ++run) {
        AnalyticsSystem::Instance()->SendEvent("id", "Once", true);
        AnalyticsSystem::Instance()->SendEvent("id", "Once", true);
        game.Restart();
    }

    EXPECT_THAT(RecordedEvents("design", "name"), testing::ElementsAre("CV_0", "Once"));
}

TEST_F(GameServices, AchievementsAreKeptForAPlayerWhoIsSignedIn) {
    game.options.settings = {{"kit_faults", {"SignIn"}}};
    StartAtObjective(0);
    UnlockAchievement(AchievementType::Fugitive);
    AchievementManager::ShowAchievements();
    EXPECT_FALSE(Scenes::Find("AchievementList"));

    // Clears the fault, so this start signs the player in.
    game.options.settings = Json::object();
    StartAtObjective(0);
    UnlockAchievement(AchievementType::Undertaker);
    StartAtObjective(0);

    // A count of 1 shows two things: the achievement unlocked without a sign-in was lost, and the
    // later one outlasted a new start.
    EXPECT_THAT(UnlockedCount(), testing::StartsWith("1 /"));
    EXPECT_EQ(Scenes::Find("AchievementRow/Name")->GetComponent<Label>()->Text(), "Undertaker");
    game.Tap("AchievementList/CloseButton");
    EXPECT_TRUE(game.Happens([] { return !Scenes::Find("AchievementList"); }, 1s));
}

TEST_F(GameServices, OnlyANightWithoutSleepMakesASleepwalker) {
    // The night with sleep has to come first. Achievements outlast a new start, so one unlocked by
    // the sleepless night would still be there in the other run.
    for (const bool sleeps : {true, false}) {
        game.Start(Save::AfterTutorial().With("Curr_Time", 17000).With("Current_Day_Number", 3));
        GameTimeManager::Instance()->SetWasSleeping(sleeps);
        if (sleeps) GameTimeManager::Instance()->HandleNextDay(true);
        // The clock starts at 17000 and has to pass 18100 before the achievement is checked.
        game.RunUntil([] { return GameTimeManager::Instance()->CurrentTime() > 18100; }, 20s);

        EXPECT_EQ(LocalGameServices::IsUnlocked("Sleepwalker"), !sleeps);
    }
}

TEST_F(GameServices, TheReviewPromptWaitsForTheThirdObjective) {
    // Each call makes a new request and then waits up to a second for the dialog's button to
    // become touchable.
    const auto isPrompted = [this] {
        RateWindowManager::Instance()->ShowRateWindow();
        return game.Happens([this] { return game.CanTouch("ReviewDialog/YesButton"); }, 1s);
    };
    StartAtObjective(2);
    EXPECT_FALSE(isPrompted());

    StartAtObjective(3);
    ASSERT_TRUE(isPrompted());
    game.Tap("ReviewDialog/YesButton");
    game.RunFor(1s);
    EXPECT_THAT(RecordedEvents("review", "likesTheGame"), testing::ElementsAre(true));

    // Applied to the running game, so the failed request is tested without another start.
    Settings::Overlay({{"kit_faults", {"ReviewRequest"}}});
    EXPECT_FALSE(isPrompted());
}

TEST_F(GameServices, TheStandInsFitInEveryLanguage) {
    StartAtObjective(3);
    for (const SystemLanguage language : LocalizationSystem::Instance()->AvaliableLanguages()) {
        SCOPED_TRACE(EnumName(language));
        // The language is set before the views are opened, so each one is laid out with the new
        // texts.
        LocalizationSystem::Instance()->InitializeLocalization(language);
        for (const char* name : {"AchievementList", "ReviewDialog", "AdvertCard"}) {
            Node& view = StandIns::OpenView(name);
            EXPECT_THAT(InterfaceFaults(), testing::IsEmpty());
            view.Destroy();
            // A frame passes so that the destroyed view is gone before the next is opened and
            // checked.
            game.RunFrames(1);
        }
    }
}

} // namespace
} // namespace underbunk
