/*
 * Digs a winding tunnel and compares what the occluder hides with what physics rays can reach. The
 * answer depends on the eye, so LookFrom has to come before Hides. Hiding too little is tolerated
 * in the random part, but hiding a point that a ray hits is an error.
 */
#include "engine/terrain/DirtOccluder.h"

#include "engine/base/Random.h"
#include "engine/physics/Physics.h"
#include "support/TerrainTest.h"

namespace underbunk {
namespace {

class DirtOcclusion : public TerrainTest {
protected:
    void DigAlong(const std::vector<Vec3>& corners) {
        for (std::size_t leg = 1; leg < corners.size(); ++leg) {
            // Eleven strokes cover a leg with both its ends. The longest leg is about 6.2 m, so
            // strokes of size 0.6 lie at most 0.62 m apart and overlap.
            for (int step = 0; step <= 10; ++step)
                Dig(glm::mix(corners[leg - 1], corners[leg], static_cast<float>(step) / 10), 0.6f);
        }
    }

    // Asks about a box of no size, that is, a single point.
    static bool Hides(Vec3 point) { return Occluder::AllLive().at(0)->Hides({point, Vec3()}); }
    static void LookFrom(Vec3 eye) { Occluder::AllLive().at(0)->LookFrom(eye); }
};

TEST_F(DirtOcclusion, HidesWhatLiesRoundABendButNothingThatARayReaches) {
    const std::vector<Vec3> corners{{0, 0, 0}, {0, -3, 0}, {3.8f, -3, 0}, {3, -3, 3}, {-2, -6, 1}, {-3, -9, -3}};
    DigAlong(corners);

    LookFrom(corners[1]);
    EXPECT_TRUE(Hides(corners[3]));
    EXPECT_TRUE(Hides({-2, -3, 0})) << "buried";
    LookFrom({1, 1.6f, 1});
    EXPECT_TRUE(Hides(corners[2]));

    std::vector<Vec3> eyes = corners;
    eyes.insert(eyes.end(), {{1, 1.6f, 1}, {-3, 0.3f, 3.5f}, {0, -12, 3}, {0.4f, -2.8f, 0.2f}});
    RandomStream random;
    for (const Vec3& eye : eyes) {
        LookFrom(eye);
        for (int ray = 0; ray < 1000; ++ray) {
            const Vec3 aim(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f));
            const std::optional<RaycastHit> hit = Physics::Raycast({eye, glm::normalize(aim)}, 20);
            ASSERT_FALSE(hit && Hides(hit->point)) << "ray " << ray << " from a height of " << eye.y;
        }
    }
}

} // namespace
} // namespace underbunk
