/*
 * Checks tweens of a node's position and scale: delays, easing, loops, and callbacks that start
 * further tweens or destroy the target.
 */
#include "support/EngineTest.h"

namespace underbunk {
namespace {

class Tweens : public EngineTest {
protected:
    Node& box = Scenes::CreateNode("Box");
};

TEST_F(Tweens, EaseOutFromWhereTheDelayFindsThem) {
    TweenLocalPositionY(box, 6, 1).SetDelay(1);
    RunSeconds(0.5f);
    EXPECT_TRUE(IsTweening(box));
    // The start value is read when the delay ends, so the tween runs from 2 to 6. Half way, the
    // default ease has covered three quarters: 2 + 4 * 0.75 = 5.
    box.SetLocalPosition({3, 2, 0});

    RunSeconds(1);
    EXPECT_NEAR(box.Position().y, 5, 1e-4f);
    RunSeconds(0.5f);
    EXPECT_EQ(box.Position(), Vec3(3, 6, 0));
    EXPECT_FALSE(IsTweening(box));
}

TEST_F(Tweens, LoopEachInItsWayAndRewindToTheStart) {
    for (const auto& [type, height] :
         {std::pair{LoopType::Restart, 1.0f}, {LoopType::Yoyo, 3}, {LoopType::Incremental, 5}}) {
        TweenLocalPositionY(box, 4, 1).SetEase(Ease::Linear).SetLoops(-1, type);
        // A quarter into the second loop: Restart is at 1, Yoyo on its way back at 3, Incremental
        // at 4 + 1.
        RunSeconds(1.25f);
        EXPECT_NEAR(box.Position().y, height, 1e-4f) << EnumName(type);
        RewindAndKillTweens(box);
        EXPECT_EQ(box.Position().y, 0);
    }
}

TEST_F(Tweens, ACompletionMayKillAndStartTweensOrDestroyTheTarget) {
    int completions = 0;
    const Ref<Node> doomed = &box;
    TweenPosition(box, Vec3(9), 5).OnComplete(&box, [&] { completions += 100; });
    TweenScale(box, 2, 0).ThenKillTweens().OnComplete(&box, [&] {
        TweenPunchScale(box, 0.15f, 0.1f).OnComplete(&box, [&] {
            ++completions;
            EXPECT_EQ(box.LocalScale(), Vec3(2));
            TweenScale(box, 0, 1).OnComplete(&box, [&] { completions += 10; });
            box.Destroy();
        });
    });
    // Even a tween of no duration changes nothing until time advances.
    EXPECT_EQ(box.LocalScale(), Vec3(1));

    RunSeconds(6);

    // The callbacks worth 100 and 10 never run, as the box is destroyed before their tweens end.
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(doomed);
}

} // namespace
} // namespace underbunk
