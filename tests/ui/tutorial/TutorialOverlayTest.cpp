/*
 * Follows the tutorial's task panel and its hints as a step is completed. Each test starts the
 * game at a chosen step, which is put into the save, and then fulfils the task by play or through
 * the manager. A completed task stays struck through and ticked for a while before the next one
 * takes its place.
 */
#include "core/localization/LocalizationSystem.h"
#include "core/ports/Tutorial.h"
#include "support/PrisonTest.h"

namespace underbunk {
namespace {

class TutorialOverlay : public PrisonTest {
protected:
    void StartAt(TutorialStep step) {
        Start(TidyCell().With("TUT_STATE", static_cast<int>(step)));
        game.RunFor(0.5s);
    }
    static std::string TaskText() { return TextOf("TaskText"); }
    static bool IsTicked() { return NodeAt("Task/Tick").LocalScale() == Vec3(1); }
};

TEST_F(TutorialOverlay, ADoneTaskIsTickedForASecondWhileTheHintMovesOnAtOnce) {
    StartAt(TutorialStep::Move);
    EXPECT_EQ(TaskText(), Localized("objective_move"));
    EXPECT_TRUE(Shows("MoveHint/Hint"));
    EXPECT_FALSE(Shows("LookHint/Hint"));

    // The drag completes the move task. The hint already belongs to the next step while the panel
    // still shows the old one.
    game.Drag({200, 150}, {200, 250}, 0.1s);
    game.RunUntil(IsTicked, 1s);
    EXPECT_EQ(TaskText(), "<s>" + Localized("objective_move") + "</s>");
    EXPECT_FALSE(Shows("MoveHint/Hint"));
    EXPECT_TRUE(Shows("LookHint/Hint"));

    game.RunFor(1s);
    EXPECT_EQ(TaskText(), Localized("objective_look"));
    EXPECT_FALSE(IsTicked());
    EXPECT_GT(NodeAt("TaskPanel").LocalScale().x, 0);
}

TEST_F(TutorialOverlay, ACountIsStruckThroughOnceAndAnotherLanguageShowsTheNextTask) {
    StartAt(TutorialStep::SellFiveFinds);
    const std::string task = Localized("objective_sell_five_finds");
    Manager().UpdateSoldObjectsCount(2);
    game.RunFor(0.1s);
    EXPECT_EQ(TaskText(), task + " 2/5");

    // The sales add up, 2 + 3 = 5, and the full count is struck through together with its task.
    Manager().UpdateSoldObjectsCount(3);
    game.RunFor(0.3s);
    EXPECT_EQ(TaskText(), "<s>" + task + " 5/5</s>");

    // Changing the language during the tick must cut it short and write the next task, not
    // translate the finished one.
    LocalizationSystem::Instance()->ChangeLanguage(true);
    EXPECT_EQ(TaskText(), Localized("objective_dig_deep"));
    EXPECT_FALSE(IsTicked());
}

} // namespace
} // namespace underbunk
