#pragma once

#include "engine/physics/shapes/RoundedBox.h"

#include <vector>

namespace underbunk {

struct Solid {
    RoundedBox shape; ///< Counts as the box round it.
    bool isFloor = false;
};

/// What a WalkableArea is read from.
struct BakedArea {
    std::vector<Vec3> vertices;
    std::vector<std::vector<int>> polygons;
};

/// Where a person fits on the floors, between the other solids. Throws std::runtime_error.
BakedArea Bake(const std::vector<Solid>& solids);

} // namespace underbunk
