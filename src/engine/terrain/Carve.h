#pragma once

#include "engine/base/Math.h"

#include <cstdint>

namespace underbunk {

enum class TerrainBrush : std::uint8_t { Sphere, RoundedCube };

enum class TerrainAction : std::uint8_t {
    Dig = 0,        ///< Takes dirt away, down to the crust at the bottom.
    Reset = 1,      ///< Puts back what was there at first.
    PaintHoles = 3, ///< Digs, and opens the crust under the brush.
};

/// One change of the terrain.
struct Carve {
    /// The texture index of a stroke made by hand, which alone the strata resist.
    static constexpr int ToolMarks = 2;

    Vec3 position;
    TerrainBrush brush = TerrainBrush::Sphere;
    TerrainAction action = TerrainAction::Dig;
    int textureIndex = 0; ///< No effect on the look: dirt takes its colour from its depth.
    float opacity = 1;    ///< 0 changes nothing; 1 or more has the full effect.
    float size = 0;       ///< The brush's radius.
    // No effect on the two brushes and three actions that there are.
    float stalagmiteHeight = 8;
    bool isStalagmiteUpsideDown = false;
    bool isOpacityTarget = false;
};

} // namespace underbunk
