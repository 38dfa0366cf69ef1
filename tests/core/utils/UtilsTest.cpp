/*
 * Checks shared helpers in two ways. Those that only compute, such as angle wrapping, time text
 * and random draws, are compared with expected values. Those that act on a scene run against nodes
 * built from JSON, with simulated time or touch input supplied between the steps.
 */
#include "core/utils/Utils.h"
#include "engine/render/camera/Camera.h"
#include "support/EngineTest.h"

#include <set>

namespace underbunk {
namespace {

using SharedUtilities = EngineTest;

TEST_F(SharedUtilities, WrapAnglesAndNormaliseValues) {
    // The range is half open: 180 itself becomes -180, so no direction has two values.
    for (const auto& [angle, wrapped] : {std::pair{190.0f, -170.0f}, {-190.0f, 170.0f}, {180.0f, -180.0f}}) {
        EXPECT_EQ(Utils::GetEuler360Rotation(angle), wrapped);
    }
    for (const auto& [value, fraction] : {std::pair{5.0f, 0.5f}, {15.0f, 1.0f}, {-3.0f, 0.0f}}) {
        EXPECT_EQ(Utils::NormalizeValue(value, 10, 0), fraction);
    }
    // Equal limits leave a span of zero to divide by; the expected answer is 1.
    EXPECT_EQ(Utils::NormalizeValue(4, 4, 4), 1);
}

TEST_F(SharedUtilities, ATimeSpanShowsItsPartsAndNotItsTotals) {
    EXPECT_EQ(Utils::GetTimeStringFromSeconds(3700, R"(mm\:ss)"), "01:40");
    EXPECT_EQ(Utils::GetTimeStringFromSeconds(45296, R"(hh\:mm)"), "12:34");
    // 90061 seconds are one day, 1:01:01; the day is dropped instead of being added to the hours.
    EXPECT_EQ(Utils::GetTimeStringFromSeconds(90061, R"(hh\:mm\:ss)"), "01:01:01");
}

TEST_F(SharedUtilities, LuckHelpsADrawAndAShuffleReachesEveryOrder) {
    int wins = 0;
    std::set<std::vector<int>> orders;
    for (int round = 0; round < 2000; ++round) {
        wins += Utils::HandleRngDraw(10, 400) ? 1 : 0;
        std::vector<int> list{1, 2, 3};
        Utils::ShuffleList(list);
        orders.insert(list);
    }

    // At 600 expected wins the standard deviation is about 20, so 80 leaves room for chance.
    EXPECT_NEAR(wins, 600, 80);
    EXPECT_EQ(orders.size(), 6U);
}

TEST_F(SharedUtilities, ChildrenStayUntilTheirDelayIsOver) {
    const Node& parent = Build(R"({"name": "Parent", "children": [{"name": "A"}, {"name": "B"}]})");
    Utils::CleanChildrensAsync(parent, 0.25f);
    RunFor(0.2s);
    EXPECT_EQ(parent.ChildCount(), 2);
    RunFor(0.1s);
    EXPECT_EQ(parent.ChildCount(), 0);
}

TEST_F(SharedUtilities, ThePointerIsSeenThroughTheCameraThatReplacedTheLast) {
    Node& first = Build(R"({"name": "First", "components": {"Camera": {}}})");
    ASSERT_TRUE(Utils::GetMainCamera());
    first.Destroy();
    Build(R"({"name": "Second", "position": [3, 0, -5], "components": {"Camera": {}}})");
    FingerDown(0, {640, 360});

    // The finger is at the middle of the screen, so its ray runs straight ahead from the camera at
    // x = 3.
    EXPECT_NEAR(glm::distance(Utils::GetMouseWorldPos(), Vec3(3, 0, 0)), 0, 1e-4f);
    EXPECT_FALSE(Utils::IsInputOverUI());
}

} // namespace

} // namespace underbunk
