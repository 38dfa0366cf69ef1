/*
 * Drives a walking character by setting its velocity and checks where its feet end up on seams,
 * slopes, steps, cracks and moving doors. The walker is 0.3 in radius, which decides the distances
 * at which walls stop it. Several tests check after each frame, because a short hop or snag would
 * not show in the final position.
 */
#include "support/PhysicsTest.h"

namespace underbunk {
namespace {

class Walking : public PhysicsTest {
protected:
    void BuildFloor() { BuildBox({0, -0.0625f, 0}, {40, 0.125f, 40}); }

    /// Rises along X from the origin.
    void BuildSlope(float degrees) {
        // The box hangs half a metre below its node, so its top face passes through the origin and
        // turns about it.
        BuildAt({}, R"("BoxCollider": {"center": [0, -0.5, 0], "size": [40, 1, 40]})")
            .SetLocalEulerAngles({0, 0, degrees});
    }
};

TEST_F(Walking, SeamsInFloorAndWallAreNotFelt) {
    for (float x = 0; x < 12; x += 0.75f) {
        BuildBox({x, -0.0625f, 0}, {0.75f, 0.125f, 4});
        // The wall's face is at 0.8 - 0.5 = 0.3, so the walker touches it while standing at z = 0,
        // and the sideways speed of 1 presses it there all along.
        BuildBox({x, 1, 0.8f}, {0.75f, 2, 1});
    }
    Steering& walker = BuildWalker({});
    walker.velocity = {3, 0, 1};
    RunFrames(5);

    for (int frame = 0; frame < 180; ++frame) {
        const Vec3 before = FeetOf(walker);
        RunFrames(1);
        // Each frame must bring the full step forward, with neither a lift at a floor seam nor a
        // catch at a wall seam.
        ASSERT_THAT(FeetOf(walker), IsNear(Vec3(before.x + 3 * Time::VirtualDeltaTime, 0, 0), 0.003f)) << frame;
    }
}

TEST_F(Walking, ItStandsStillOnASlopeAndFollowsItBothWays) {
    BuildSlope(35);
    Steering& walker = BuildWalker({0, 0.2f, 0});
    RunSeconds(1);
    const Vec3 rest = FeetOf(walker);
    RunSeconds(10);
    EXPECT_THAT(FeetOf(walker), IsNear(rest, 1e-4f));

    // Going straight from 3 to 0 to -3 covers stopping and turning downhill, where a walker could
    // leave the ground. The height must rise by tan 35°, about 0.7, for each metre along X.
    for (const float speed : {3.0f, 0.0f, -3.0f}) {
        walker.velocity.x = speed;
        for (int frame = 0; frame < 60; ++frame) {
            RunFrames(1);
            ASSERT_NEAR(FeetOf(walker).y, rest.y + FeetOf(walker).x * std::tan(glm::radians(35.0f)), 0.005f);
        }
    }
}

TEST_F(Walking, ItStepsOntoAKerbButNeitherOntoABenchNorUpASteepWall) {
    BuildFloor();
    BuildSlope(70);
    // Boxes are centred on y = 0, so the kerb is 0.28 high and the bench 0.75. The bench's face is
    // at x = -4, which stops the walker at -4 + 0.3 = -3.7.
    BuildBox({-3, 0, 0}, {2, 0.56f, 2});
    BuildBox({-4.5f, 0, 0}, {1, 1.5f, 2});
    Steering& walker = BuildWalker({-1, 0, 0});

    walker.velocity.x = 4;
    RunSeconds(2);
    EXPECT_NEAR(FeetOf(walker).y, 0, 0.005f);
    walker.velocity.x = -4;
    RunSeconds(2);
    EXPECT_THAT(FeetOf(walker), IsNear(Vec3(-3.7f, 0.28f, 0), 0.01f)) << "on the kerb, against the bench";
}

TEST_F(Walking, ItWalksOverACrackNarrowerThanItself) {
    // The blocks end at x = 1 and begin again at 1.3, leaving a gap of 0.3 under a walker 0.6
    // wide. Two seconds at 1.9 must still make 3.8 m.
    BuildBox({-1, -2, 0}, {4, 4, 4});
    BuildBox({3.3f, -2, 0}, {4, 4, 4});
    Steering& walker = BuildWalker({0, 0, 0});
    walker.velocity.x = 1.9f;
    RunSeconds(2);
    EXPECT_THAT(FeetOf(walker), IsNear(Vec3(3.8f, 0, 0), 0.06f));
}

TEST_F(Walking, ALongFallEndsOnAThinFloor) {
    BuildFloor();
    // At ordinary gravity the fall would end near 34 m/s, or more than 0.6 m in a fiftieth of a
    // second, far more than the floor's thickness of 0.125.
    const Steering& walker = BuildWalker({0, 60, 0});
    RunSeconds(5);
    EXPECT_NEAR(FeetOf(walker).y, 0, 0.003f);
}

TEST_F(Walking, ADoorPushesItButNeverThroughAWall) {
    BuildFloor();
    BuildBox({1.05f, 1, 0}, {0.1f, 2, 9});
    Node& door = BuildBox({-1, 1, 0}, {0.1f, 2, 9});
    const Steering& walker = BuildWalker({});

    float farthest = 0;
    for (int frame = 0; frame < 100; ++frame) {
        // A hundred steps of 0.0195 bring the door's face from -0.95 to 1, right up to the wall,
        // leaving no room for the walker. It must stop at 1 - 0.3 = 0.7.
        door.SetPosition(door.Position() + Axis::Right * 0.0195f);
        RunFrames(1);
        // Keeps the farthest point, so even a brief push into the wall is caught.
        farthest = std::max(farthest, FeetOf(walker).x);
    }
    EXPECT_NEAR(farthest, 0.7f, 0.02f);
}

TEST_F(Walking, TurningShowsAtOnceAndATeleportHolds) {
    BuildFloor();
    Steering& walker = BuildWalker({});
    Node& node = walker.GetNode();
    walker.velocity.x = 3;
    RunFrames(5);

    for (float yaw = 1; yaw < 30; ++yaw) {
        const float before = node.Position().x;
        node.GetComponent<Rigidbody>()->MoveRotation(FromEuler({0, yaw, 0}));
        RunFrames(1);
        ASSERT_NEAR(node.EulerAngles().y, yaw, 0.01f);
        // Turning the body must not cost any of the frame's forward step.
        ASSERT_NEAR(node.Position().x - before, 3 * Time::VirtualDeltaTime, 1e-3f);
    }
    walker.velocity = {};
    // The node sits 1 m above the feet, so this places them on the floor. The velocity is cleared
    // first, or the walker would leave the spot.
    node.SetPosition({-9, 1, 4});
    RunFrames(1);
    EXPECT_THAT(FeetOf(walker), IsNear(Vec3(-9, 0, 4), 0.005f));
}

TEST_F(Walking, FreedAndPunchedItKeelsOver) {
    BuildFloor();
    const Steering& walker = BuildWalker({});
    Rigidbody& body = *walker.GetNode().GetComponent<Rigidbody>();
    RunSeconds(0.5f);

    body.SetConstraints(RigidbodyConstraints::None);
    // The force acts 3.5 m away from the body's axis, and that lever gives it the turn to topple.
    body.AddForceAtPosition(Vec3(2), {0, 1, 3.5f});
    RunSeconds(1.5f);

    // Below 0.3 the body leans more than 72 degrees. The height check shows that, lying down, it
    // still rests on the floor.
    EXPECT_LT(walker.GetNode().Up().y, 0.3f);
    EXPECT_GT(walker.GetNode().Position().y, 0.25f);
}

} // namespace
} // namespace underbunk
