#pragma once

#include "engine/physics/simulation/PlacedColliders.h"

namespace underbunk {

/// Whether the shape reaches into the collider, or lies wholly inside it.
bool Overlaps(const RoundedBox& shape, const PlacedCollider& placed);

} // namespace underbunk
