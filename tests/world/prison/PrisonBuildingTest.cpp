/*
 * Plays the prison's rules through whole game runs. A test builds a save, starts the game from it,
 * lets game time pass or steers the player, then reads the screen, the prison object or the newest
 * save. Saves are the way state gets from one run into the next, so tests about loading compare
 * both ends of that trip. AfterTheEnding adds the two halves of finishing the game, and
 * ClimbLadder has to come before Continue.
 */
#include "core/ports/Tutorial.h"
#include "core/startup/GameManager.h"
#include "player/food/FoodObject.h"
#include "support/InterfaceFaults.h"
#include "support/Listener.h"
#include "support/PrisonTest.h"
#include "world/prison/RestrictedArea.h"

namespace underbunk {
namespace {

using PrisonRules = PrisonTest;

TEST_F(PrisonRules, TheGuardComesByHimselfOnlyWhenHeShould) {
    struct Case {
        std::string_view name;
        Save save;
        bool comes;
    };
    // With is called on const saves and hands back a changed one, so due and laid can serve
    // several rows without one row's tutorial step leaking into another.
    const auto at = [](TutorialStep step, const Save& save) { return save.With("TUT_STATE", static_cast<int>(step)); };
    const Save due = TidyCell().With("GUARD_TIMEOUT", 5);
    // No GUARD_TIMEOUT is set here: finds on the table are enough to bring the guard.
    const Save laid = WithTable({WorthTen});
    const std::vector<Case> cases{
        {"no countdown", TidyCell(), false},
        {"due, early in the tutorial", at(TutorialStep::HideSpoon, due.With("IS_TOOL_HIDDEN", 0)), false},
        {"due", at(TutorialStep::TakeDirt, due), true},
        {"due at night", ShortlyBefore(24, 20, due), false},
        {"laid, early in the tutorial", at(TutorialStep::HideSpoon, laid.With("IS_TOOL_HIDDEN", 0)), false},
        {"laid", at(TutorialStep::TakeDirt, laid), true},
        {"laid at dinner", laid.With("PRISON_STATE_TYPE", 1), false},
    };
    for (const Case& each : cases) {
        game.Start(each.save);
        // The window must outlast the countdown: a timeout of 5 runs out within the 6 seconds,
        // while a guard who should stay away has to do so for all of them.
        EXPECT_EQ(game.Happens([] { return Shows("Guard"); }, 6s), each.comes) << each.name;
        game.Kill();
    }
}

TEST_F(PrisonRules, TimeCanBeBoughtAndTheWarningComesOnce) {
    game.Start(TidyCell().With("GUARD_TIMEOUT", 22));
    const float cash = Cash();
    ASSERT_FALSE(Shows("GuardWarning"));
    // From 22 down to just under 14 takes a little over 8 seconds, which fits the 10 allowed.
    game.RunUntil([] { return Prison().GetCurrentGuardTimeout() < 14; }, 10s);
    EXPECT_TRUE(Shows("GuardWarning"));
    EXPECT_THAT(InterfaceFaults(), testing::IsEmpty());

    Click("AddTimeButton");
    game.RunFor(1s);
    // The countdown stood just under 14 and the save made at the purchase says 44, so about 30
    // were added. One second later both displays show 43.
    EXPECT_EQ(TextOf("TimeLeft/Value"), "00:00:43");
    EXPECT_EQ(TextOf("CountdownSign/Text"), "00:43");
    EXPECT_EQ(Cash(), cash - static_cast<float>(GameData().GetPolicemanTimeoutAddCost()));
    EXPECT_EQ(game.NewestSave()["GUARD_TIMEOUT"], 44);

    // The countdown passes 14 a second time in this window, and the warning must stay away. About
    // 1 of the 43 is left afterwards, so the guard arrives soon after.
    EXPECT_FALSE(game.Happens([] { return Shows("GuardWarning"); }, 42s));
    RunUntilGuardIs(PolicemanState::Standing);
    EXPECT_FALSE(Shows("GuardTimeout"));
}

TEST_F(PrisonRules, TheCellIsSavedAsItWasLoaded) {
    const Json values{{"CELL_DOORS_STATE", 1},      {"DIRT_MOUND_LEVEL", 2},  {"PLAYER_CELL_UPGRADE_LEVEL", 7},
                      {"TOILET_PAPER_TOOK_DAY", 4}, {"PRISON_STATE_TYPE", 1}, {"TOILET_CLOGGED", 1},
                      {"TILE_DESTROY_VALUE_2", 1}};
    Save save = TidyCell();
    for (const auto& [key, value] : values.items()) save = save.With(key, value);

    game.Start(save);
    // Level 7 lies beyond the last size. Only the wall's position is limited; the level itself
    // must be saved as 7 again, which the loop below checks.
    EXPECT_FLOAT_EQ(NodeAt("PlayerCellBackWall").LocalPosition().z, 5.9f); // At the last size there is.
    game.Leave();

    for (const auto& [key, value] : values.items()) EXPECT_EQ(game.NewestSave()[key], value) << key;
}

TEST_F(PrisonRules, ACellSizeBelowTheFirstFromATamperedSaveStandsAtTheFirst) {
    game.Start(TidyCell().With("PLAYER_CELL_UPGRADE_LEVEL", -3));

    EXPECT_FLOAT_EQ(NodeAt("PlayerCellBackWall").LocalPosition().z, 2.3f);
    // A negative level counts as nothing bought yet, so the next upgrade is number 0 and not -2.
    EXPECT_EQ(Prison().GetNextUpgradeData().UpgradeLevel, 0);
}

TEST_F(PrisonRules, TheCellGrowsToItsLastSizeAndNoFurther) {
    game.Start(TidyCell());
    for (int expansion = 0; expansion < 10; ++expansion) Prison().HandlePlayerCellUpgrade();
    game.Restart();
    // Subscribed after the restart, because it has to hear the restricted area of the game now
    // running.
    Listener<bool> crossings(Prison().GetRestrictedArea()->e_OnPlayerInRestrictedAreaStateChanged);

    // This spot is past the first wall position at 2.3 and short of the last at 5.9, so it is free
    // ground only if the restricted area moved back with the wall.
    player.WalkTo(Vec3(-0.5f, 0, 5.4f));
    game.RunFor(0.5s);

    EXPECT_TRUE(Prison().IsMaxCellUpgradeLevel());
    EXPECT_EQ(Prison().GetNextUpgradeData().UpgradeCost, 0);
    EXPECT_THAT(crossings.heard, testing::IsEmpty());
}

TEST_F(PrisonRules, UneatenSoupOutlastsARestartAndNoSecondBowlIsPutOnIt) {
    const auto bowls = [] { return Scenes::MainRoot().GetComponentsInChildren<FoodObject>(); };
    const auto sleep = [this] {
        GameTimeManager::Instance()->HandleNextDay(true);
        game.RunFor(0.1s); // The bowl is still growing.
    };
    game.Start(ShortlyBefore(24, 20));
    sleep();
    const std::string soup = bowls().at(0)->GetObjectName();

    game.Leave();
    // The hour is wound back on the save just written, so the uneaten bowl is carried into a
    // second night.
    game.Start(ShortlyBefore(24, 20, game.NewestSave()));
    sleep();

    ASSERT_EQ(bowls().size(), 1);
    EXPECT_EQ(bowls().front()->GetObjectName(), soup);
    player.Use(bowls().front()->GetNode(), Action::Eat);
    EXPECT_THAT(bowls(), testing::IsEmpty());
}

// Takes the player through the ending and back into the prison, to show what the world looks like
// afterwards.
class AfterTheEnding : public PrisonTest {
protected:
    void ClimbLadder() {
        player.PlaceAt({0, -13.5f, 10.5f});
        player.Use("Ladder", Action::Use);
        // Waiting until the button can be touched is what lets Continue click it straight away.
        game.RunUntil([] { return GameDriver::CanTouch("ContinueButton"); }, 10s);
    }

    void Continue() {
        Click("ContinueButton");
        game.RunUntilLoaded();
    }
};

TEST_F(AfterTheEnding, TheLampsHaveGoneWithTheClock) {
    // The long countdown keeps the guard out of the way while the ending is up.
    game.Start(ShortlyBefore(22, 10).With("GUARD_TIMEOUT", 100));
    ClimbLadder();
    ASSERT_TRUE(AreLampsOn());
    // Night falls while the ending screen is still open, so the lamps have to catch up with the
    // clock once play goes on.
    game.RunUntil(IsNight, 15s);

    Continue();

    EXPECT_FALSE(AreLampsOn());
}

TEST_F(AfterTheEnding, AGuardLeftAtTheDoorHasGoneAndLooksForTheHoleAgain) {
    game.Start(TidyCell());
    RingForGuard();
    ClimbLadder();

    Continue();
    EXPECT_FALSE(Shows("Guard"));
    EXPECT_FALSE(Prison().GetRestrictedArea()->IsPlayerInRestrictedArea());

    // With the carpet rolled away the hole lies open, so the second guard must find it. A visit
    // left half finished by the first one would show here.
    player.Use("Carpet", Action::RollCarpet);
    RingForGuard();
    EXPECT_EQ(GuardSays(), Localized("ui_got_you"));
}

} // namespace
} // namespace underbunk
