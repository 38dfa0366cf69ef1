/*
 * Removes all the dirt at once and casts random rays from inside the pit, which must end on its
 * walls, in the drain or in the hole above.
 */
#include "engine/physics/Physics.h"
#include "engine/terrain/Terrain.h"
#include "support/GameTest.h"

namespace underbunk {
namespace {

using Foundations = GameTest;

TEST_F(Foundations, WithAllDirtGoneTheOnlyWayOutIsTheHole) {
    game.Start(Save::AfterTutorial());
    Terrain::RequestCarve({.position = {0, -5, 0}, .action = TerrainAction::PaintHoles, .size = 20});
    game.RunFrames(1);

    const Bounds dirtAndDrain = Bounds::Between({-4.01f, -13.51f, -4.01f}, {4.01f, -0.12f, 4.01f});
    for (int probe = 0; probe < 2000; ++probe) {
        const Vec3 direction{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
        const Vec3 end = Physics::Raycast({{0, -3, 0}, glm::normalize(direction)}, 30).value().point;
        // Stretches the direction until it has climbed the 3 m from the start to y = 0: (0.2, 0.5,
        // 0) becomes (1.2, 3, 0), which misses the hole as 1.2 > 0.8. For downward rays the result
        // is meaningless, hence the test of direction.y.
        const Vec3 atFloor = direction * (3 / direction.y);
        const bool isThroughHole = direction.y > 0 && std::abs(atFloor.x) < 0.8f && std::abs(atFloor.z) < 0.8f;
        ASSERT_TRUE(dirtAndDrain.Contains(end) || end.y < -11 || isThroughHole)
            << end.x << ' ' << end.y << ' ' << end.z;
    }
}

} // namespace
} // namespace underbunk
