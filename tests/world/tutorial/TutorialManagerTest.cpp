/*
 * Tests the order in which the tutorial manager finishes, saves, resumes and clears away
 * objectives, and which step numbers open each gate. Three scripted objectives stand in for the
 * real list and are done when a test says so. The fixture's constructor describes the scene, then
 * StartAt() writes a save and starts the game, and only after that can Step() find an objective.
 */
#include "world/tutorial/TutorialManager.h"
#include "core/ports/Tutorial.h"
#include "engine/render/Outline.h"
#include "support/FrameworkTest.h"

namespace underbunk {
namespace {

// Done exactly when a test sets isDone. The using line makes HasObjectiveStarted callable from the
// tests.
struct ScriptedObjective final : BaseTutorialObjective {
    using BaseTutorialObjective::HasObjectiveStarted;

    bool IsObjectiveDone() override { return isDone; }

    bool isDone = false;
};

class TutorialFlow : public FrameworkTest {
protected:
    TutorialFlow() {
        AddNode(R"({"name": "Stool"})");
        for (int id = 0; id < 3; ++id) {
            // Doubled braces are fmt's way to write single ones, and {0} is filled in twice: id 1
            // gives a node Step1 with objectiveId 1. All three outline the same Stool, so an
            // outline left behind shows in OutlineCount().
            AddNode(fmt::format(R"({{"name": "Step{0}", "components": {{"ScriptedObjective": {{"objectiveId": {0},
                "objectiveDescriptionKey": "step", "objectsToOutline": ["Stool"], "outlineDelay": 0.5}}}}}})",
                                id));
        }
        Override("TutorialManager",
                 R"({"components": {"TutorialManager": {"tutorialObjectives": ["Step0", "Step1", "Step2"]}}})");
    }

    void StartAt(int index) {
        // Ends a game still running, so a test can call this repeatedly. The save must be on disk
        // before the start that reads it.
        game.Kill();
        Save().With("TUT_STATE", index).WriteTo(game.DataFolder().Path());
        StartWithTypes<ScriptedObjective>();
    }

    // Looked up afresh on each call; the result is false as a condition once the objective is
    // gone.
    static Ref<ScriptedObjective> Step(int id) {
        return TutorialManager::Instance()->GetTutorialObjectiveWithId(id).As<ScriptedObjective>();
    }
    static std::size_t OutlineCount() { return Scenes::Find("Stool")->GetComponents<Outline>().size(); }
};

TEST_F(TutorialFlow, OneObjectiveFinishesAFrameAndTheSaveHoldsTheNext) {
    StartAt(0);
    const Object listener;
    std::vector<std::string> heard;
    TutorialManager::e_OnTutorialObjectiveStateChanged.Subscribe(
        &listener, [&](Ref<BaseTutorialObjective> objective, bool isActive) {
            heard.push_back(fmt::format("{} {}", objective->GetObjectiveId(), isActive ? "on" : "off"));
        });
    for (const int id : {0, 1}) {
        Step(id)->e_OnObjectiveUpdated.Subscribe(&listener,
                                                 [&heard, id] { heard.push_back(fmt::format("{} updated", id)); });
        Step(id)->isDone = true;
    }

    // Both objectives are done beforehand, yet one frame finishes only the first: there is no "1
    // off" in the list, and the save holds 1.
    game.RunFrames(1);
    EXPECT_THAT(heard, testing::ElementsAre("0 updated", "0 off", "1 on", "1 updated"));
    EXPECT_EQ(game.NewestSave()["TUT_STATE"], 1);

    // The finished objective outlives its turn by about a second: still there after 0.9 s, gone
    // after 1.1 s.
    game.RunFor(0.9s);
    EXPECT_EQ(Tutorial::CurrentIndex(), 2);
    EXPECT_TRUE(Step(0));
    game.RunFor(0.2s);
    EXPECT_FALSE(Step(0));
}

TEST_F(TutorialFlow, NoOutlineOutlastsItsObjectiveEvenOneFinishedBeforeItShowed) {
    StartAt(1);
    EXPECT_EQ(OutlineCount(), 1U);
    // Step2 is done before it starts, so it ends within its 0.5 s outline delay. The 2 s run would
    // show an outline that came late.
    Step(1)->isDone = Step(2)->isDone = true;
    game.RunFor(2s);

    EXPECT_TRUE(TutorialManager::Instance()->IsTutorialFinished());
    EXPECT_EQ(OutlineCount(), 0U);
}

TEST_F(TutorialFlow, ResumesAtTheSavedObjective) {
    StartAt(1);
    EXPECT_FALSE(Step(0));
    EXPECT_TRUE(Step(1)->HasObjectiveStarted());
    EXPECT_FALSE(Step(2)->HasObjectiveStarted());

    // An index below zero starts at the first objective; one past the end leaves no current
    // objective.
    StartAt(-4);
    EXPECT_TRUE(Step(0)->HasObjectiveStarted());

    StartAt(99);
    EXPECT_FALSE(TutorialManager::Instance()->GetCurrentObjective());
}

TEST_F(TutorialFlow, EachGateIsOpenForExactlyItsSteps) {
    constexpr int End = 30;
    using namespace Tutorial;
    // Each gate with its first and last open step, both included: 6, 6 is open at step 6 alone.
    // End closes the range only for this test.
    const std::vector<std::tuple<bool (*)(), int, int>> gates{
        {AllowsCarpet, 1, End},         {AllowsStoolWithToolInHand, 0, 5}, {AllowsTakingSpoon, 6, 6},
        {AllowsPickingUpOres, 6, End},  {AllowsItemTable, 10, End},        {AllowsSleeping, 11, End},
        {AllowsTakingDirt, 12, End},    {AllowsRemovingAllDirt, 13, End},  {AllowsToiletToClog, 15, End},
        {RunsGuardCountdown, 12, End},  {AllowsRingingForGuard, 15, End},  {AllowsAllGuardActions, 17, End},
        {CountsSoldItems, 17, End},     {ShowsNegotiateButton, 12, End},   {PointsAtOfferOkButton, 11, 11},
        {PointsAtEnergyRestore, 8, 9},  {HoldsClockAtEleven, 0, 16},       {AllowsReviewPrompt, 3, End},
        {AllowsInterstitials, 21, End},
    };
    StartAt(0);
    for (int index = 0; index <= End; ++index) {
        TutorialManager::Instance()->ChangeCurrentObjectiveId(index);
        for (const auto& [isOpen, first, last] : gates) {
            EXPECT_EQ(isOpen(), index >= first && index <= last)
                << "steps " << first << " to " << last << " at " << index;
        }
    }
}

} // namespace

} // namespace underbunk
