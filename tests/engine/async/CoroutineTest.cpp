/*
 * Checks how coroutines, awaited tasks and event listeners behave when their owner stops them, is
 * deactivated or is destroyed. The coroutines of a test component write to a diary that belongs to
 * the fixture, and each test compares its entries after advancing simulated time. What is missing
 * from the diary matters as much as what is there.
 */
#include "support/EngineTest.h"

namespace underbunk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Diary = std::vector<std::string>;

struct Cook final : Component {
    explicit Cook(Diary* notes) : diary(notes) {}

    Routine Boil(bool stopsItself) {
        diary->push_back("on");
        // Stopping takes effect at the next co_await, not here, so "lid" is still written but
        // "boiled" is not.
        if (stopsItself) StopAllRoutines();
        diary->push_back("lid");
        co_await Seconds{1};
        diary->push_back("boiled");
    }

    Task<int> Bake(bool burns) {
        co_await Seconds{1};
        // Thrown after the wait, so the failure reaches whoever awaits the task and not the code
        // that started it.
        if (burns) throw std::runtime_error("burnt");
        co_return 12;
    }

    Task<> Serve(Ref<Cook> baker, bool burns) {
        try {
            diary->push_back(fmt::format("{} buns", co_await baker->Bake(burns)));
        } catch (const std::runtime_error& failure) {
            diary->push_back(failure.what());
        }
    }

    Diary* diary;
};

class Coroutines : public EngineTest {
protected:
    // Each call makes a node of its own, so a test can destroy one cook and keep another.
    Cook& NewCook() { return Scenes::CreateNode("Cook").AddComponent<Cook>(&diary); }

    Diary diary;
};

TEST_F(Coroutines, ARoutineBeginsAtOnceAndWaitsExactly) {
    NewCook().Boil(false);
    // Sixty frames make one second: after 59 the routine must still wait, and one more must finish
    // it.
    RunFrames(59);
    EXPECT_THAT(diary, ElementsAre("on", "lid"));
    RunFrames(1);
    EXPECT_EQ(diary.back(), "boiled");
}

TEST_F(Coroutines, AStoppedRoutineEndsAtItsNextWait) {
    // The last way switches the node off and on again, which shows that reactivation does not
    // resume a routine.
    const std::vector<std::function<void(Cook&)>> waysToStop{
        [](Cook& cook) { cook.Boil(true); },
        [](Cook& cook) { cook.Boil(false).Stop(); },
        [](Cook& cook) { cook.Boil(false), cook.GetNode().Destroy(); },
        [](Cook& cook) { cook.Boil(false), cook.GetNode().SetActive(false), cook.GetNode().SetActive(true); },
    };
    for (const auto& stop : waysToStop) {
        diary.clear();
        stop(NewCook());
        RunSeconds(2);
        EXPECT_THAT(diary, ElementsAre("on", "lid"));
    }
}

TEST_F(Coroutines, ATaskSurvivesDeactivationAndHandsOverItsOutcome) {
    Cook& cook = NewCook();
    cook.Serve(&cook, false);
    cook.Serve(&cook, true);
    // Nobody awaits this task, so its exception ends in the log. The same failure inside Serve is
    // caught there and goes to the diary.
    cook.Bake(true);
    cook.GetNode().SetActive(false);

    RunSeconds(1);

    EXPECT_THAT(diary, ElementsAre("12 buns", "burnt"));
    EXPECT_EQ(log.TakeErrors("burnt"), 1) << "only the failure that nobody awaited";
}

TEST_F(Coroutines, ATaskNeverOutlivesItsOwnerNorLeavesItsAwaiterHanging) {
    Cook& waiter = NewCook();
    waiter.Serve(&NewCook(), false);
    // The waiting side goes first: the baker still finishes, but Serve must not resume and write.
    waiter.GetNode().Destroy();
    RunSeconds(2);
    EXPECT_THAT(diary, IsEmpty());

    Cook& baker = NewCook();
    NewCook().Serve(&baker, false);
    // Now the awaited side goes. Serve must resume with an exception that it can catch, or it
    // would wait forever.
    baker.GetNode().Destroy();
    RunFrames(2);
    EXPECT_THAT(diary, ElementsAre(testing::HasSubstr("destroyed")));
}

TEST_F(Coroutines, ListenersLeaveDuringTheCallWithTheirOwnerAndWhenDisabled) {
    Event<int> e_OnOrder;
    Cook& leaver = NewCook();
    Cook& sleeper = NewCook();
    Cook& mortal = NewCook();
    // Unsubscribing from inside the callback changes the listeners while Raise goes through them;
    // the two that follow must still be called.
    e_OnOrder.Subscribe(&leaver, [&] { e_OnOrder.Unsubscribe(&leaver), diary.push_back("leaver"); });
    e_OnOrder.SubscribeWhileEnabled(&sleeper, [&] { diary.push_back("sleeper"); });
    e_OnOrder.Subscribe(&mortal, [&](int table) { diary.push_back(fmt::format("table {}", table)); });

    e_OnOrder.Raise(4);
    sleeper.SetEnabled(false);
    // Enabling the component again does not bring the subscription back, so the second Raise finds
    // no listener left.
    sleeper.SetEnabled(true);
    mortal.GetNode().Destroy();
    RunFrames(1);
    e_OnOrder.Raise(5);

    EXPECT_THAT(diary, ElementsAre("leaver", "sleeper", "table 4"));
}

} // namespace
} // namespace underbunk
