/*
 * Loads the terrain scene for each test and carves into it, running one frame after either before
 * the test looks at the result.
 */
#pragma once

#include "engine/terrain/Terrain.h"
#include "support/PhysicsTest.h"

namespace underbunk {

class TerrainTest : public PhysicsTest {
protected:
    static constexpr float Spoon = 0.45f;
    static constexpr float Top = -0.125f;

    TerrainTest() { LoadTerrain(); }

    void LoadTerrain() {
        Scenes::Load("TerrainScene");
        RunFrames(1);
    }

    void Apply(const Carve& carve) {
        // A failed ASSERT leaves only this function: the frame is skipped, but the calling test
        // goes on.
        ASSERT_TRUE(Terrain::RequestCarve(carve));
        RunFrames(1);
    }

    void Dig(Vec3 position, float size = Spoon) { Apply({.position = position, .size = size}); }

    // The surface itself, at distance 0, does not count as open.
    static bool IsOpen(Vec3 point) { return Terrain::SignedDistance(point) > 0; }
};

} // namespace underbunk
