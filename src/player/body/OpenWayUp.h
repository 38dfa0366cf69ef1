#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Layers.h"

#include <optional>

namespace underbunk {

/// What stops a climbing body: all but loose things, such as finds, which he passes through, and himself.
LayerMask WhatHoldsTheClimber();

/// The nearest place, within a short walk of the body along an open way, from which the rope takes him straight up
/// past the floor's height without meeting earth, concrete or a whole tile; none when there is no such place near.
std::optional<Vec3> NearestOpenWayUp(Vec3 body, float floorHeight);

} // namespace underbunk
