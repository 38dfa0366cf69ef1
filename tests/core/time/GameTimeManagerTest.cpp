/*
 * Tests the game clock, which counts seconds since midnight, and what hangs on it: day and night,
 * weekdays, the day count, timed events, the sky and the sun. Tests start from a save with a
 * chosen time, let the game run or call the clock directly, then compare its state, what listeners
 * heard and what was saved. Where a reading must match an exact time, the clock is frozen first.
 */
#include "core/time/GameTimeManager.h"
#include "core/startup/GameManager.h"
#include "engine/render/lighting/DirectionalLight.h"
#include "engine/render/lighting/Sky.h"
#include "support/FrameworkTest.h"
#include "support/Listener.h"
#include "support/TrophyShelf.h"
#include "world/tutorial/TutorialManager.h"

namespace underbunk {
namespace {

using testing::ElementsAre;

/// Notes the chimes that the schedule rings, and whether the game was there to hear them.
struct Bell final : Component {
    void Offer(Operations& operations) override { operations.Add("Ring", this, &Bell::Ring); }
    // The sign keeps two facts in one number: a chime rung before the game was initialised is
    // noted as negative.
    void Ring(int chime) { chimes.push_back(IsGameInitialized() ? chime : -chime); }

    std::vector<int> chimes;
};

class GameClock : public FrameworkTest {
protected:
    static GameTimeManager& Clock() { return *GameTimeManager::Instance(); }
    static Save At(int time) { return Save::AfterTutorial().With("Curr_Time", time); }

    void StopTheClock() {
        // With a multiplier of 0 time does not advance while the game starts, so the stored time
        // is still exact when it is checked.
        Override("GameTimeManager", R"({"components": {"GameTimeManager": {"timeMultiplier": 0}}})");
    }
};

TEST_F(GameClock, RunsThroughNightAndMidnightIntoTheNextDay) {
    game.Start(At(77000).With("Current_Day_Type", DayType::Sunday));
    const Listener<DayStateType> states(GameTimeManager::e_OnDayStateChanged);
    const Listener<DayType> days(GameTimeManager::e_OnNextDayArrived);

    game.RunUntil([&] { return !days.heard.empty(); }, 120s);
    // The run stops in the frame where the day changes, and the new day's number is already in the
    // save by then. The state is still Night, since Day is announced only towards 18000.
    EXPECT_EQ(Clock().CurrentTime(), 0);
    EXPECT_EQ(game.NewestSave()["Current_Day_Number"], 1);
    EXPECT_EQ(game.NewestSave()["Current_Day_State"], 1);

    game.RunUntil([] { return Clock().CurrentTime() > 18000; }, 200s);
    EXPECT_THAT(states.heard, ElementsAre(DayStateType::Night, DayStateType::Day));
    EXPECT_THAT(days.heard, ElementsAre(DayType::Monday));
}

TEST_F(GameClock, StandsAtElevenUntilThePlayerHasSoldHisFinds) {
    // 39600 is eleven o'clock. Five seconds would carry the clock well beyond it, as the single
    // second after objective 17 shows by passing 39700.
    game.Start(At(39500).With("TUT_STATE", 16));
    game.RunFor(5s);
    EXPECT_NEAR(Clock().CurrentTime(), 39602, 2);

    TutorialManager::Instance()->ChangeCurrentObjectiveId(17);
    game.RunFor(1s);
    EXPECT_GT(Clock().CurrentTime(), 39700);
}

TEST_F(GameClock, SleepingAfterMidnightAdvancesTheWeekdayButCountsNoDay) {
    // 79300 is before midnight, so sleeping counts day 27. 7200 is two in the morning, when
    // midnight has already counted the day, so the number stays 26. Days count from 0, which makes
    // 27 the 28th day and earns the trophy.
    for (const auto& [bedtime, dayNumber] : {std::pair{79300, 27U}, {7200, 26U}}) {
        game.Start(At(bedtime).With("Current_Day_Number", 26));
        const TrophyShelf shelf;
        Clock().HandleNextDay(true);

        EXPECT_EQ(Clock().CurrentTime(), 18010);
        EXPECT_EQ(Clock().CurrentDayType(), DayType::Tuesday);
        EXPECT_EQ(Clock().CurrentDayNumber(), dayNumber);
        EXPECT_EQ(std::ranges::count(shelf.unlocked, AchievementType::DaysLater28), dayNumber == 27 ? 1 : 0);
    }
}

TEST_F(GameClock, EventsFireFromTheClocksOwnStartAndOnceADayEvenAcrossARestart) {
    // Events 7 and 3 share a time and must ring in the order of the list, not of their ids.
    Override("GameTimeManager", R"({"components": {"Bell": {}, "GameTimeManager": {"timeEvents": [
        {"eventId": 7, "targetTime": 100, "event": {"call": "Ring", "with": 1}},
        {"eventId": 3, "targetTime": 100, "event": {"call": "Ring", "with": 2}},
        {"eventId": 4, "targetTime": 30000, "event": {"call": "Ring", "with": 3}}]}}})");
    const auto chimes = [] { return Scenes::FindComponent<Bell>()->chimes; };
    StartWithTypes<Bell>();
    EXPECT_THAT(chimes(), ElementsAre(-1, -2)) << "heard while the rest of the game was starting";

    game.Leave();
    StartWithTypes<Bell>();
    // The bell is new after the restart, so an empty list means that the save remembers which
    // events have already fired today.
    EXPECT_THAT(chimes(), ElementsAre());

    Clock().SetCurrentTime(28560);
    EXPECT_EQ(Clock().GetUpcomingTimeEvent()->EventId, 4);
    // From 28560 to 30000 are 1440 seconds of game time, so both calls must give the same real
    // time.
    EXPECT_EQ(Clock().GetRealtimeToEventInSeconds(4), Clock().GetRealtimeFromTo(0, 1440));
    Clock().HandleTimeBlock(true);
    // Sleeping still moves a blocked clock to 18010, but the new day's events are held back until
    // the block is lifted. Event 4 was skipped by the sleep and is not yet due on the new day, so
    // only 1 and 2 ring.
    Clock().HandleNextDay(true);
    game.RunFor(1s);
    EXPECT_THAT(chimes(), ElementsAre());
    EXPECT_EQ(Clock().CurrentTime(), 18010);

    Clock().HandleTimeBlock(false);
    game.RunFor(1s);
    EXPECT_THAT(chimes(), ElementsAre(1, 2));
}

TEST_F(GameClock, SkyAndSunFollowTheTimeOfDay) {
    StopTheClock();
    // The second number is the share of night: 1 in the dark, 0 by day and 0.5 halfway through
    // dawn or dusk. The sun's intensity follows from it, from 0.5 at full night to 2.5 by day.
    for (const auto& [time, night] :
         {std::pair{5000, 1.0f}, {14000, 0.5f}, {23000, 0.0f}, {69500, 0.5f}, {80000, 1.0f}}) {
        game.Start(At(time));
        EXPECT_FLOAT_EQ(Sky::GetMaterial()->GetFloat(Material::BlendValue), night) << time;
        EXPECT_FLOAT_EQ(Scenes::FindComponent<DirectionalLight>()->Intensity(), (1.25f - night) * 2) << time;
    }
}

TEST_F(GameClock, StoredValuesOutOfRangeGiveTheFirstMorning) {
    StopTheClock();
    // Each value lies outside its range: 7 is one past Sunday, and the time and the day number are
    // negative. Each must fall back by itself instead of reaching the clock.
    game.Start(At(-40).With("Current_Day_Type", 7).With("Current_Day_State", 2).With("Current_Day_Number", -1));

    EXPECT_EQ(Clock().CurrentTime(), 18015);
    EXPECT_EQ(Clock().CurrentDayType(), DayType::Monday);
    EXPECT_EQ(Clock().CurrentDayState(), DayStateType::Day);
    EXPECT_EQ(Clock().CurrentDayNumber(), 0U);
}

} // namespace

} // namespace underbunk
