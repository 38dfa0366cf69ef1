#pragma once

#include "engine/base/Math.h"

#include <vector>

namespace underbunk {

/// An edge between two polygons, as seen by one who walks through it.
struct Gate {
    Vec3 left;
    Vec3 right;
};

/// Seen from above, positive when the point lies to the right of the line, and negative to its left.
inline float Rightwards(Vec3 from, Vec3 to, Vec3 point) { return glm::cross(to - from, point - from).y; }

/// The shortest line through all the gates in turn: its start, its bends and its goal.
std::vector<Vec3> PullTaut(Vec3 start, std::vector<Gate> gates, Vec3 goal);

} // namespace underbunk
