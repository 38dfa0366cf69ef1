/*
 * Measures how deep carves of several sizes and texture indices cut into the ground at one depth,
 * and whether a partial cut survives storing.
 */
#include "support/TerrainTest.h"

namespace underbunk {
namespace {

class HardGround : public TerrainTest {
protected:
    static constexpr float Floor = -7;

    /// How far the carve lowers the floor of a fresh chamber at the place.
    float BiteAt(float x, float z, float size, int textureIndex) {
        // The cube reaches 1 m down from Floor + 1, so the chamber's floor lies near Floor and
        // FloorAt's ray starts in open air.
        Apply({.position = {x, Floor + 1, z}, .brush = TerrainBrush::RoundedCube, .size = 1});
        const float before = FloorAt(x, z);
        Apply({.position = {x, before, z}, .textureIndex = textureIndex, .size = size});
        return before - FloorAt(x, z);
    }

    static float FloorAt(float x, float z) {
        return Physics::Raycast({{x, Floor + 1, z}, Axis::Down}, 3).value().point.y;
    }
};

TEST_F(HardGround, ASmallToolOnlyScoopsWhatALargeOneOrABlastCutsWhole) {
    const float nearlyLargeEnough = BiteAt(-2, -2, 1.05f, Carve::ToolMarks);
    const float farTooSmall = BiteAt(2, -2, 0.8f, Carve::ToolMarks);
    EXPECT_LT(nearlyLargeEnough, 0.05f);
    EXPECT_LT(farTooSmall, nearlyLargeEnough);
    EXPECT_GT(farTooSmall, 0);

    // A size of 1.15 cuts to its full depth where 1.05 barely scratched. With texture index 1 even
    // 0.5 does.
    EXPECT_NEAR(BiteAt(-2, 2, 1.15f, Carve::ToolMarks), 1.15f, 0.1f);
    EXPECT_NEAR(BiteAt(2, 2, 0.5f, 1), 0.5f, 0.1f);
}

TEST_F(HardGround, AStoredScoopComesBackAsAScoop) {
    BiteAt(0, 0, 1.05f, Carve::ToolMarks);
    const float floor = FloorAt(0, 0);
    Restart();
    LoadTerrain();
    // The heights must be exactly equal: a scoop restored as a full cut would lower the floor.
    EXPECT_EQ(FloorAt(0, 0), floor);
}

} // namespace
} // namespace underbunk
