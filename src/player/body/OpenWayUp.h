#pragma once

#include "engine/base/Math.h"

#include <optional>

namespace underbunk {

/// The nearest place, within a short walk of the body along an open way, from which the rope takes him straight up
/// past the floor's height without meeting earth, concrete or a whole tile; none when there is no such place near.
std::optional<Vec3> NearestOpenWayUp(Vec3 body, float floorHeight);

} // namespace underbunk
