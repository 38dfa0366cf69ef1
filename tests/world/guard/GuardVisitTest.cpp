/*
 * Follows the guard from his call to his leaving, and checks what he does about what he finds in
 * the cell. A typical test starts a save with a short guard timeout, puts the player or the cell
 * in some state, and runs the game until the guard reaches a state or the bribe window shows. From
 * there the visit can end by a bribe, an advert, a refusal with a chase, or a change in the
 * prison's day. The tests then check the doors, the controls, the cash and whether the player was
 * caught, often after a restart.
 */
#include "core/startup/GameManager.h"
#include "platform/desktop/Process.h"
#include "player/body/PlayerObject.h"
#include "player/dirt/DirtMoundObject.h"
#include "player/input/PlayerInputSystem.h"
#include "services/support/RecordedEvents.h"
#include "support/InterfaceFaults.h"
#include "support/Listener.h"
#include "support/PrisonTest.h"
#include "world/cell/CarpetObject.h"
#include "world/cell/ItemTableObject.h"
#include "world/cell/PlayerCellDoors.h"
#include "world/prison/RestrictedArea.h"

#include <fstream>

namespace underbunk {
namespace {

using enum PolicemanState;

// A spot beyond the cell door that counts as outside, close enough to the cell for the guard to
// find the player at once.
constexpr Vec3 InTheHall{3, 0, -4.8f};

class GuardVisit : public PrisonTest {
protected:
    // Waits up to 20 seconds for the bribe window, which covers the countdown and the guard's
    // walk. The extra 0.3 seconds let the window settle before its buttons are clicked.
    void RunUntilBusted() {
        game.RunUntil([] { return Shows("BribeWindow"); }, 20s);
        game.RunFor(0.3s);
    }
    void Refuse() { Click("BribeWindow/CloseButton"); }
    static bool HasControls() { return PlayerInputSystem::Instance()->AreInputsEnabled(); }
    static bool WasCaught() { return Manager().HasBeenCaught(); }
};

// The listener is attached after the start and before the bell, so it hears this visit and nothing
// from loading. The four states must come in this order with none repeated, and the countdown must
// begin again from its full length.
TEST_F(GuardVisit, FindingNothingHeGreetsThePlayerAndGoesWhenTold) {
    game.Start(TidyCell());
    Listener<PolicemanState> states(Guard().e_OnCurrentPolicemanStateChanged);

    RingForGuard();
    EXPECT_THAT(GuardSays(), testing::AnyOf(Localized("ui_guard_called_1"), Localized("ui_guard_called_2"),
                                            Localized("ui_guard_called_3"), Localized("ui_guard_called_4"),
                                            Localized("ui_guard_called_5")));
    // While the guard stands there, the door can't be used to ring for him a second time.
    EXPECT_FALSE(Prison().GetPlayerCellDoors()->CanBeInteracted());
    player.Use("Guard", Action::DismissGuard);
    RunUntilGuardIs(ReadyToCall);

    EXPECT_THAT(states.heard, testing::ElementsAre(Called, Standing, Departuring, ReadyToCall));
    EXPECT_FALSE(Shows("Guard"));
    EXPECT_NEAR(Prison().GetCurrentGuardTimeout(), GameData().GetPolicemanBaseTimeout(), 0.1);
}

// Starts from the shipped guard and empties his two lists of lines, so everything else about him
// stays as usual. The changed scene must be written before the start, which loads it. Choosing
// from an empty list has to give an empty text, and the visit must still run to its end.
TEST_F(GuardVisit, AGuardGivenNoLinesSaysNothing) {
    std::ifstream shipped(Process::ShippedContentFolder() + "/scenes/world/Guard.json");
    Json guard = Json::parse(shipped);
    guard["components"]["PolicemanNpc"]["patrolLocalizationKeys"] = Json::array();
    guard["components"]["PolicemanNpc"]["calledLocalizationKeys"] = Json::array();
    game.WriteContent("scenes/world/Guard.json", guard.dump());
    game.Start(TidyCell());

    RingForGuard();
    EXPECT_EQ(GuardSays(), "");
    player.Use("Guard", Action::DismissGuard);

    RunUntilGuardIs(ReadyToCall);
}

// The listener is attached with less than 1.5 seconds left on the countdown, so that the bell and
// the countdown fall close together. Called is heard twice, yet he arrives once.
TEST_F(GuardVisit, RungForAsTheCountdownEndsHeIsCalledAgainByTheBell) {
    game.Start(TidyCell().With("GUARD_TIMEOUT", 3));
    game.RunUntil([] { return Prison().GetCurrentGuardTimeout() < 1.5f; }, 3s);
    Listener<PolicemanState> states(Guard().e_OnCurrentPolicemanStateChanged);

    player.Use("PlayerCellDoor", Action::CallGuard);
    RunUntilGuardIs(Standing);

    EXPECT_THAT(states.heard, testing::ElementsAre(Called, Called, Standing));
}

// The order matters: the refusal test uses the value as an index into its list of reasons, so a
// new offence needs its text at the same place there.
enum class Offence : std::uint8_t { Hole, Tool, Dirt, Outside };

// Runs every test once for each offence, each time from the moment the bribe is offered. Dirt
// comes with the save, while the other three are committed after the start, and the timeout of 14
// leaves time for that before the guard arrives. The cell door starts open, so that the player can
// walk out to the hall.
class GuardBust : public GuardVisit, public testing::WithParamInterface<Offence> {
protected:
    void SetUp() override {
        const Offence offence = GetParam();
        game.Start(WithTable({WorthTen})
                       .With("GUARD_TIMEOUT", 14)
                       .With("DIRT_MOUND_LEVEL", offence == Offence::Dirt ? 2 : 0)
                       .With("CELL_DOORS_STATE", 1));
        if (offence == Offence::Hole) player.Use("Carpet", Action::RollCarpet);
        if (offence == Offence::Tool) player.Use("Bed", Action::TakeTool);
        if (offence == Offence::Outside) player.WalkTo(InTheHall);
        RunUntilBusted();
    }
};

// The cash to expect is worked out while the window is still open, before the bribe is paid. After
// the kill and ten more seconds of play, the price must have been taken exactly once, and the
// guard must not come back for the same offence.
TEST_P(GuardBust, ABribeSendsHimAwayAndOutlastsARestart) {
    const float cashAfterwards = Cash() - static_cast<float>(GameData().GetGuardBribeCost());
    EXPECT_THAT(InterfaceFaults(), testing::IsEmpty());

    Click("BribeWindow/PremiumButton");
    game.RunFor(0.2s);
    EXPECT_FALSE(Shows("BribeWindow"));
    EXPECT_EQ(GuardState(), Departuring);

    game.Kill();
    game.Start();
    game.RunFor(10s);
    EXPECT_EQ(GuardState(), ReadyToCall);
    EXPECT_EQ(Cash(), cashAfterwards);
    EXPECT_FALSE(WasCaught());
}

TEST_P(GuardBust, RefusingTheBribeGetsThePlayerCaught) {
    // Listed in the order of Offence: Tool has the value 1 and so finds "ui_busted_tool".
    constexpr std::array Reasons{"ui_busted_hole", "ui_busted_tool", "ui_busted_found_dirt_pile", "ui_busted_catched"};

    Refuse();
    RunUntilGuardIs(ReadyToCall);
    // The reason is shown on the loading screen, so it has to be read before the load is finished.
    EXPECT_EQ(TextOf("LoadingText"), Localized(Reasons.at(static_cast<std::size_t>(GetParam()))));
    game.RunUntilLoaded();

    // Being caught puts the cell back in order: the player is inside with his controls, the door
    // and the carpet are closed, and the table and the dirt mound are empty.
    EXPECT_TRUE(WasCaught());
    EXPECT_TRUE(HasControls());
    EXPECT_FALSE(Shows("BribeWindow"));
    EXPECT_FALSE(AreDoorsOpen());
    EXPECT_FALSE(Prison().GetRestrictedArea()->IsPlayerInRestrictedArea());
    EXPECT_FALSE(Prison().GetPlayerCellCarpet()->IsOpened());
    EXPECT_TRUE(Prison().GetItemTableObject()->IsEmpty());
    EXPECT_EQ(Prison().GetDirtMoundObject()->CurrentDirtMoundLevel(), 0);
}

// Names each case after its offence, so a failure tells which one broke.
INSTANTIATE_TEST_SUITE_P(For, GuardBust, testing::Values(Offence::Hole, Offence::Tool, Offence::Dirt, Offence::Outside),
                         [](const auto& offence) { return std::string(EnumName(offence.param)); });

// Both spots have the same depth, z = -3.2, and differ in x: 0 is in the doorway, 1.6 is beside it
// in the hall. A test on depth alone couldn't tell them apart.
TEST_F(GuardVisit, OneWhoStandsInHisOpenDoorwayIsLockedInButOneAtTheBarsOutsideIsBusted) {
    const auto isOutside = [] { return Prison().GetRestrictedArea()->IsPlayerInRestrictedArea(); };
    game.Start(TidyCell().With("GUARD_TIMEOUT", 1).With("CELL_DOORS_STATE", 1));
    player.PlaceAt({0, 0, -3.2f}, 180);
    EXPECT_FALSE(isOutside()) << "he looks into his cell from its doorway";
    RunUntilGuardIs(Standing);
    game.RunFor(2s);
    EXPECT_FALSE(AreDoorsOpen());
    EXPECT_FALSE(isOutside());
    EXPECT_FALSE(Shows("BribeWindow"));

    game.Start(TidyCell().With("GUARD_TIMEOUT", 1).With("CELL_DOORS_STATE", 1));
    player.PlaceAt({1.6f, 0, -3.2f});
    EXPECT_TRUE(isOutside()) << "against the bars, but in the hall";
    RunUntilBusted();
}

TEST_F(GuardVisit, TheDoorHeShutsLeavesNobodyOutsideWhoCountedAsIn) {
    // Against the wall's face beside the doorway a newcomer counted as in, so the guard closed the door on him,
    // and its leaf pushed him out into the hall, shut out of his cell until dinner.
    const auto isOutside = [] { return Prison().GetRestrictedArea()->IsPlayerInRestrictedArea(); };
    // Six positions across the doorway and three depths give 18 starts, each with a fresh game and
    // an open door.
    for (const float x : {-0.8f, -0.4f, 0.0f, 0.4f, 0.6f, 0.8f}) {
        for (const float z : {-3.3f, -3.2f, -3.0f}) {
            game.Start(TidyCell().With("CELL_DOORS_STATE", 1));
            player.PlaceAt({x, 0, z});
            game.RunFor(0.5s);
            // Spots already counted as outside are skipped, since the rule concerns a player who
            // counted as in when the door began to shut.
            if (isOutside()) continue;
            // Shuts the door directly, without a guard, and the two seconds after it give the leaf
            // time to close and push the player.
            Prison().GetPlayerCellDoors()->HandleDoorsState(false);
            game.RunFor(2s);
            EXPECT_FALSE(isOutside()) << x << ", " << z;
        }
    }
}

// With all cash removed, the first click must leave the window open and take nothing. The advert
// then does the work of the bribe, and the cash stays at 0.
TEST_F(GuardVisit, APlayerWithoutCashCanStillWatchAnAdvert) {
    game.Start(TidyCell().With("GUARD_TIMEOUT", 1).With("DIRT_MOUND_LEVEL", 1));
    Manager().RemovePlayerCurrency(PlayerCurrencyType::Premium, Cash());
    RunUntilBusted();

    Click("BribeWindow/PremiumButton");
    EXPECT_TRUE(Shows("BribeWindow"));
    Click("BribeWindow/AdButton");
    RunUntilGuardIs(Departuring);

    EXPECT_FALSE(Shows("BribeWindow"));
    EXPECT_EQ(Cash(), 0);
    EXPECT_THAT(RecordedEvents("design", "name"), testing::Contains("Guard_Bribe_Ad"));
}

TEST_F(GuardVisit, AnAdvertThatEndsAfterTheVisitBribesNobody) {
    game.Start(TidyCell().With("GUARD_TIMEOUT", 1).With("DIRT_MOUND_LEVEL", 1));
    RunUntilBusted();
    game.Tap("BribeWindow/AdButton");
    game.RunFor(1.5s);
    // Makes sure that the advert is really running when the visit ends, or the test would prove
    // nothing.
    ASSERT_TRUE(Scenes::Find("AdvertCard"));

    // Ends the visit behind the advert. The six seconds let the advert finish, and its reward must
    // then find no visit to bribe and record no event.
    Prison().StartCellTime();
    game.RunFor(6s);

    EXPECT_THAT(RecordedEvents("design", "name"), testing::Not(testing::Contains("Guard_Bribe_Ad")));
    EXPECT_EQ(GuardState(), ReadyToCall);
}

// The open hole would normally get the player busted, and the drain lies outside the cell. At a
// depth of -13.5 neither may count against him, so the guard comes and offers no bribe.
TEST_F(GuardVisit, DownInTheDrainThePlayerIsNeitherOutsideNorBlamedForTheHole) {
    game.Start(TidyCell().With("GUARD_TIMEOUT", 12));
    player.Use("Carpet", Action::RollCarpet);
    player.PlaceAt({0, -13.5f, 6});

    RunUntilGuardIs(Standing);
    game.RunFor(1s);

    EXPECT_FALSE(Shows("BribeWindow"));
}

// An ordinary visit announces Called before Standing. Here the order is reversed, so code that
// listens for these states can't take Standing as the last one before a bust.
TEST_F(GuardVisit, ComingOutToFindThePlayerOutsideHeIsAnnouncedAsCalledLast) {
    game.Start(TidyCell().With("GUARD_TIMEOUT", 6));
    player.PlaceAt(InTheHall);
    Listener<PolicemanState> states(Guard().e_OnCurrentPolicemanStateChanged);

    RunUntilBusted();

    EXPECT_THAT(states.heard, testing::ElementsAre(Standing, Called));
}

// The hint depends on both the place and the door. It shows when the player is in the hall with
// his door shut, but not when the door is open, nor when he is busted inside the cell for the
// hole.
TEST_F(GuardVisit, FindingHimShutOutOfHisCellTheBribeTellsHimThatOnlyDinnerOpensHisDoor) {
    // Out as the morning shut his door, a newcomer was found by round after round, with nothing to say why.
    for (const bool isDoorOpen : {false, true}) {
        game.Start(TidyCell().With("GUARD_TIMEOUT", 6).With("CELL_DOORS_STATE", isDoorOpen ? 1 : 0));
        player.PlaceAt(InTheHall);
        RunUntilBusted();
        EXPECT_EQ(Shows("BribeWindow/LockedOut"), !isDoorOpen) << isDoorOpen;
    }
    game.Start(TidyCell().With("GUARD_TIMEOUT", 6));
    player.Use("Carpet", Action::RollCarpet);
    RunUntilBusted();
    EXPECT_FALSE(Shows("BribeWindow/LockedOut")) << "busted in his cell";
}

// Each start place is paired with whether the guard can get there. In the garage he must catch the
// player within 20 seconds and from no further than 2.1 away. On the road he must still be chasing
// when that time is up.
TEST_F(GuardVisit, HeRunsAfterThePlayerUntilHeIsWithinReach) {
    for (const auto& [where, isReached] : {std::pair(Vec3(23, 0, -17), true), {Vec3(20.8f, 0, -2), false}}) {
        game.Start(TidyCell().With("GUARD_TIMEOUT", 6));
        player.PlaceAt(where); // The far end of the garage, and the road beyond its door.
        RunUntilBusted();

        Refuse();

        EXPECT_EQ(game.Happens(WasCaught, 20s), isReached) << where.z;
        if (isReached) EXPECT_LE(glm::distance(Guard().GetNode().Position(), Player().Position()), 2.1f);
        if (!isReached) EXPECT_EQ(GuardState(), Triggered);
        game.Kill();
    }
}

// Refusing takes the controls away for the chase. When cell time calls it off there is no catch to
// give them back, so the end of the visit has to do it.
TEST_F(GuardVisit, AChaseThatIsCalledOffGivesTheControlsBack) {
    game.Start(TidyCell().With("GUARD_TIMEOUT", 6));
    player.PlaceAt(InTheHall);
    RunUntilBusted();
    Refuse();
    ASSERT_FALSE(HasControls());

    Prison().StartCellTime();
    game.RunFor(5s);

    EXPECT_TRUE(HasControls());
    EXPECT_FALSE(WasCaught());
}

TEST_F(GuardVisit, NeitherTheEscapeKeyNorTheSettingsButtonFreeThePlayerHeHolds) {
    game.Start(TidyCell().With("GUARD_TIMEOUT", 6));
    player.PlaceAt(InTheHall);
    RunUntilBusted();
    Refuse();
    // Reports whether the first press opened the settings. The second press closes them again if
    // it did, so one failed check doesn't upset the next.
    const auto pressEscapeTwice = [this] {
        game.PressKey("escape");
        game.RunFor(0.2s);
        const bool opened = Shows("SettingsPanel");
        game.PressKey("escape");
        return opened;
    };

    EXPECT_FALSE(pressEscapeTwice());
    Click("SettingsButton");
    EXPECT_FALSE(Shows("SettingsPanel"));
    // The checks above are meant for the chase itself, so the player must not have been caught
    // yet. The same presses are tried again once he is.
    ASSERT_FALSE(WasCaught()) << "he is still running";
    EXPECT_FALSE(HasControls());

    game.RunUntil(WasCaught, 20s);
    EXPECT_FALSE(pressEscapeTwice()) << "knocked down";
    EXPECT_FALSE(HasControls());
}

// Neither button is clicked: the clock ends the visit while the window is open. That must close
// the window without counting as a refusal, so the player isn't caught in the five seconds that
// follow.
TEST_F(GuardVisit, TheBribeIsForgottenWhenTheVisitEndsOtherwise) {
    game.Start(ShortlyBefore(20, 8).With("GUARD_TIMEOUT", 1).With("DIRT_MOUND_LEVEL", 1));
    RunUntilBusted();

    RunUntilGuardIs(ReadyToCall);
    game.RunFor(5s);

    EXPECT_FALSE(Shows("BribeWindow"));
    EXPECT_FALSE(WasCaught());
}

// The doors open by themselves at dinner, so the hall is allowed and the guard waits in Called.
// The restart in the middle checks that dinner goes on from the save. When it ends, a new
// countdown of 20 begins, and the next visit shuts the door.
TEST_F(GuardVisit, AtDinnerThePlayerMayBeOutsideEvenWhenTheGuardComes) {
    game.Start(ShortlyBefore(17, 2).With("GUARD_TIMEOUT", 15));
    ASSERT_FALSE(AreDoorsOpen());
    game.RunUntil(AreDoorsOpen, 5s);
    game.RunFor(0.5s);
    player.WalkTo(InTheHall);

    RunUntilGuardIs(Called);
    game.RunFor(10s);
    EXPECT_EQ(GuardState(), Called); // He stays at his post until cell time.
    EXPECT_FALSE(Shows("BribeWindow"));
    EXPECT_TRUE(AreDoorsOpen());

    game.Restart();
    ASSERT_TRUE(Prison().IsDinnerTime());
    game.RunUntil([] { return !Prison().IsDinnerTime(); }, 90s);
    EXPECT_FALSE(IsNight());
    EXPECT_NEAR(Prison().GetCurrentGuardTimeout(), 20, 0.1);
    RunUntilGuardIs(Standing);
    EXPECT_FALSE(AreDoorsOpen());
}

// The same start as the test above, but the player stays in. The guard then doesn't wait for the
// end of dinner: he comes to the door and shuts it.
TEST_F(GuardVisit, AtDinnerHeShutsInAPlayerWhoIsInHisCell) {
    game.Start(ShortlyBefore(17, 2).With("GUARD_TIMEOUT", 15));
    game.RunUntil(AreDoorsOpen, 5s);

    RunUntilGuardIs(Standing);

    EXPECT_FALSE(AreDoorsOpen());
}

TEST_F(GuardVisit, ArrivingAfterNightfallHeSendsThePlayerToBed) {
    game.Start(ShortlyBefore(22, 6));
    // Runs to within 100 game seconds of 22:00 before forcing the call, so that night falls while
    // he is on his way.
    game.RunUntil([] { return GameTimeManager::Instance()->CurrentTime() > 22 * SecondsAnHour - 100; }, 10s);
    Prison().ForceCallGuard();

    RunUntilGuardIs(Departuring);
    game.RunFor(0.5s);
    EXPECT_EQ(GuardSays(), Localized("ui_go_to_sleep"));
    RunUntilGuardIs(ReadyToCall);

    // At night the bell brings nobody: ten seconds are enough for him to have appeared if the call
    // had been taken.
    player.Use("PlayerCellDoor", Action::CallGuard);
    EXPECT_FALSE(game.Happens([] { return Shows("Guard"); }, 10s));
}

} // namespace
} // namespace underbunk
