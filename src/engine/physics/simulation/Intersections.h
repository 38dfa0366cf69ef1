#pragma once

#include "engine/physics/simulation/PlacedColliders.h"

namespace underbunk {

/// Where the ray enters the collider, if it does within the distance.
std::optional<Separation> FirstHit(const Ray& ray, float distance, const PlacedCollider& placed);

/// Whether the shape reaches into the collider, or lies wholly inside it.
bool Overlaps(const RoundedBox& shape, const PlacedCollider& placed);

} // namespace underbunk
