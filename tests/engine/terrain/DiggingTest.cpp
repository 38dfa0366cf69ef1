/*
 * Carves dirt and checks it through rays, overlaps, the mesh and bodies that walk or fall on it.
 * The helpers look at the ground layer alone, so a digger or a thrown thing does not get in the
 * way of a ray. A requested carve takes effect when frames run, not at the call. Several tests dig
 * at random, so their checks must hold for any shape of cave.
 */
#include "engine/render/MeshRenderer.h"
#include "support/TerrainTest.h"

#include <map>

namespace underbunk {
namespace {

class Dirt : public TerrainTest {
protected:
    static std::optional<RaycastHit> DirtAlong(const Ray& ray, float distance = 20) {
        return Physics::Raycast(ray, distance, LayerMask::Only(LayerByName("Ground")));
    }

    // Gives the world height of the dirt below the point, so a deeper floor is a smaller number.
    // Throws if there is no dirt within the ray's length.
    static float DepthUnder(Vec3 point) { return DirtAlong({point, Axis::Down}).value().point.y; }

    /// Strokes in random directions, as seen from the point.
    void HackAround(Vec3 eye, int strokes, float reach) {
        for (int stroke = 0; stroke < strokes; ++stroke) {
            const Vec3 direction{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
            // A stroke whose ray meets no dirt within reach is skipped, so fewer strokes than
            // asked for may be dug.
            if (const auto hit = DirtAlong({eye, glm::normalize(direction)}, reach)) Dig(hit->point);
        }
    }
};

TEST_F(Dirt, AStrokeTakesABiteThatRaysSeeInItsCompletion) {
    const RaycastHit hit = DirtAlong({{}, Axis::Down}).value();
    EXPECT_THAT(hit.point, IsNear(Vec3(0, Top, 0), 1e-3f));
    EXPECT_THAT(hit.normal, IsNear(Axis::Up, 1e-3f));
    EXPECT_TRUE(hit.node->GetComponent<TerrainChunk>());
    EXPECT_NEAR(DepthUnder({3.99f, 0, -3.99f}), Top, 1e-3f);

    float depth = 0;
    // The completion casts its ray itself, which shows that the physics shape is already carved
    // when it is called.
    Terrain::RequestCarve({.position = hit.point, .opacity = 4.5f, .size = Spoon}, [&] { depth = DepthUnder({}); });
    EXPECT_EQ(depth, 0);
    RunFrames(1);
    EXPECT_NEAR(depth, Top - Spoon, 0.06f);
}

TEST_F(Dirt, BrushesActionsAndEmptyRequests) {
    const Vec3 center(0, -5, 0);
    // The corner is 0.55 * 1.73 = 0.95 m from the centre, beyond a sphere of 0.75, but inside a
    // cube that reaches 0.75 along each axis.
    const Vec3 corner = center + Vec3(0.55f);
    // Zero opacity, zero size and a position that is not a number must each leave the dirt as it
    // is.
    Apply({.position = center, .opacity = 0, .size = 1});
    Apply({.position = center, .size = 0});
    Apply({.position = Vec3(NAN), .size = 1});
    EXPECT_FALSE(IsOpen(center));

    Dig(center, 0.75f);
    EXPECT_FALSE(IsOpen(corner));
    Apply({.position = center, .brush = TerrainBrush::RoundedCube, .size = 0.75f});
    EXPECT_TRUE(IsOpen(corner));

    Dig({0, Top, 0});
    for (const Vec3& place : {center, Vec3()}) Apply({.position = place, .action = TerrainAction::Reset, .size = 2});
    EXPECT_FALSE(IsOpen(center));
    EXPECT_NEAR(DepthUnder({0, 3, 0}), Top, 1e-3f);
}

TEST_F(Dirt, AFullQueueDropsTheRequest) {
    std::size_t completions = 0;
    // Makes one request more than fits. That last one returns false, and its completion is never
    // called.
    for (std::size_t request = 0; request <= Terrain::QueueLimit; ++request) {
        EXPECT_EQ(Terrain::RequestCarve({}, [&] { ++completions; }), request < Terrain::QueueLimit);
    }
    RunFrames(2);
    EXPECT_EQ(completions, Terrain::QueueLimit);
}

TEST_F(Dirt, OverlapsFindTheDirtItself) {
    const Vec3 cave(0.2f, -4, 0.1f);
    // The box lies wholly inside solid dirt and touches no surface, yet has to count as
    // overlapping.
    EXPECT_FALSE(Physics::OverlapBox({cave, Vec3(0.3f)}).empty());
    Dig(cave, 1);

    // The box sizes are half extents: the corners of 0.5 are 0.87 m from the centre, inside the
    // hole of 1 m, and those of 0.65 are 1.13 m away, in the dirt.
    EXPECT_TRUE(Physics::OverlapBox({cave, Vec3(0.5f)}).empty());
    EXPECT_FALSE(Physics::OverlapBox({cave, Vec3(0.65f)}).empty());
    EXPECT_TRUE(Physics::OverlapSphere(cave, 0.9f).empty());
    EXPECT_FALSE(Physics::OverlapSphere(cave, 1.1f).empty());
    // The sphere starts at x = 4.05, just past the side of the dirt.
    EXPECT_TRUE(Physics::OverlapSphere({4.15f, -4, 0}, 0.1f).empty());
}

TEST_F(Dirt, TheSkinHasNoCracksBetweenChunks) {
    const Vec3 whereEightChunksMeet(-1.25f, -5.35f, -1.25f);
    Dig(whereEightChunksMeet);
    HackAround(whereEightChunksMeet, 80, 1.5f);

    // In a closed skin every edge is run through as often in one direction as in the other.
    std::map<std::array<float, 6>, int> balances;
    for (const Ref<MeshRenderer>& renderer : Scenes::MainRoot().GetComponentsInChildren<MeshRenderer>()) {
        const Mesh& mesh = *renderer->GetMesh();
        for (std::size_t index = 0; index < mesh.Indices().size(); ++index) {
            const Vec3 from = mesh.Vertices()[mesh.Indices()[index]].position;
            // Finds the next corner within the same triangle: index 4 leads to 5, and index 5
            // wraps back to 3.
            const Vec3 to = mesh.Vertices()[mesh.Indices()[index - index % 3 + (index + 1) % 3]].position;
            // Keeps the skin of the cave and leaves out the sides of the block, the nearest of
            // which are 2.75 m away.
            if (glm::distance(from, whereEightChunksMeet) > 2.5f) continue;
            // An edge run once each way adds one and takes one from both entries, leaving 0. The
            // keys are exact floats, so vertices on a chunk border must agree to the last bit in
            // both chunks.
            ++balances[{from.x, from.y, from.z, to.x, to.y, to.z}];
            --balances[{to.x, to.y, to.z, from.x, from.y, from.z}];
        }
    }
    // Makes sure that enough edges were gathered; an empty map would pass the next check.
    EXPECT_GT(balances.size(), 5000);
    EXPECT_EQ(std::ranges::count_if(balances, [](const auto& edge) { return edge.second != 0; }), 0);
}

TEST_F(Dirt, DiggingStraightDownSinksTheDiggerToACrustThatOnlyPaintingHolesOpens) {
    Steering& digger = BuildWalker({0.1f, Top, 0.2f});
    for (int stroke = 0; stroke < 30; ++stroke) {
        Dig(DirtAlong({digger.GetNode().Position(), Axis::Down}).value().point);
        // Gives the digger time to drop into the new hole before the next ray starts from its
        // position.
        RunSeconds(0.6f);
    }
    EXPECT_NEAR(FeetOf(digger).y, -10.65f, 0.02f);

    digger.velocity.y = 3;
    // Rising at 3 m/s for 3.8 s covers 11.4 m, enough to get from the crust at -10.65 to above the
    // surface.
    RunSeconds(3.8f);
    EXPECT_GT(FeetOf(digger).y, Top);

    digger.velocity = {};
    RunSeconds(4);
    const Vec3 crust = DirtAlong({digger.GetNode().Position(), Axis::Down}).value().point;
    EXPECT_LE(crust.y, -10.6f);
    Apply({.position = crust, .action = TerrainAction::PaintHoles, .size = Spoon});
    RunSeconds(1);
    EXPECT_LT(FeetOf(digger).y, -13);
}

TEST_F(Dirt, ARoughTunnelIsWalkedWithoutSnagging) {
    for (float x = -3.2f; x < 3.3f; x += 0.4f) {
        for (float y = -5; y < -3.3f; y += 0.4f) Dig({x, y + Random::Range(-0.1f, 0.1f), Random::Range(-0.1f, 0.1f)});
    }
    Steering& walker = BuildWalker({-3, -5.2f, 0});
    RunSeconds(1);
    walker.velocity.x = 3;
    RunSeconds(2);
    // Two seconds at 3 m/s lead from x = -3 to 3 at best, so the rough walls may cost the walker
    // at most 0.3 m.
    EXPECT_GT(FeetOf(walker).x, 2.7f);
}

TEST_F(Dirt, WhereverAWalkerGoesInACaveHeStaysInItAndComesToRest) {
    const Vec3 cave(0, -5, 0);
    Dig(cave, 1.2f);
    HackAround(cave, 400, 2.5f);
    Steering& walker = BuildWalker(cave + Axis::Down);

    for (int leg = 0; leg < 40; ++leg) {
        // Every fifth leg also goes upwards, so the walker reaches ledges and falls from them.
        walker.velocity = {Random::Range(-5.0f, 5.0f), leg % 5 == 0 ? 3.0f : 0.0f, Random::Range(-5.0f, 5.0f)};
        RunSeconds(0.5f);
        walker.velocity = {};
        RunSeconds(2.5f);
        const Vec3 rest = FeetOf(walker);
        // The sphere's lowest point is 2 cm above the feet, so standing on the floor is allowed
        // and being stuck in dirt is not.
        ASSERT_TRUE(
            Physics::OverlapSphere(rest + Axis::Up * 0.3f, 0.28f, LayerMask::Only(LayerByName("Ground"))).empty());
        for (int frame = 0; frame < 10; ++frame) {
            RunFrames(1);
            ASSERT_THAT(FeetOf(walker), IsNear(rest, 0.001f)) << leg;
        }
    }
}

TEST_F(Dirt, AWalkerWhoIsBuriedComesUp) {
    const Steering& walker = BuildWalker({0, -3, 0});
    RunSeconds(2);
    EXPECT_NEAR(FeetOf(walker).y, Top, 0.005f);
}

TEST_F(Dirt, AThrownThingStaysOnTheDirtUntilThatIsDugAway) {
    Node& key = BuildAt({0, 2, 0}, R"("Rigidbody": {}, "BoxCollider": {"size": [0.06, 0.03, 0.2]})");
    // The strong push downwards tests that a fast, thin body does not pass through the surface.
    key.GetComponent<Rigidbody>()->AddImpulse({0, -25, 0});
    RunSeconds(5);
    EXPECT_NEAR(key.Position().y, Top + 0.02f, 0.02f);
    EXPECT_LT(glm::length(key.GetComponent<Rigidbody>()->Velocity()), 0.1f);

    Dig(key.Position(), 1);
    RunSeconds(3);
    // The hole of 1 m is centred on the key, so the key comes to rest nearly 1 m lower.
    EXPECT_NEAR(key.Position().y, Top - 0.95f, 0.12f);
}

} // namespace
} // namespace underbunk
