/*
 * Keeps a flat list of colliders with their shape, bounds and body worked out in advance. An entry
 * is worked out when added or reshaped, and again in AsTheyStand once its node reports another
 * pose version.
 */
#include "engine/physics/simulation/PlacedColliders.h"

#include "engine/scene/Node.h"

#include <algorithm>

namespace underbunk {

void PlacedColliders::Add(Collider& collider) {
    Place(_placed.emplace_back(PlacedCollider{.node = &collider.GetNode(),
                                              .isTrigger = collider.IsTrigger(),
                                              .collider = &collider,
                                              .surface = collider.Surface()}));
}

void PlacedColliders::Remove(const Collider& collider) {
    const auto placed = Find(collider);
    if (placed == _placed.end()) return;
    *placed = _placed.back();
    _placed.pop_back();
}

// A new shape on an unmoved node leaves the pose version as it was, so AsTheyStand alone would
// keep the old one.
void PlacedColliders::Reshape(const Collider& collider) {
    if (const auto placed = Find(collider); placed != _placed.end()) Place(*placed);
}

std::span<const PlacedCollider> PlacedColliders::AsTheyStand() {
    for (PlacedCollider& placed : _placed) {
        if (placed.poseVersion == placed.node->PoseVersion()) continue;
        // Set here and not in Place, so that adding or reshaping does not count as movement.
        placed.hasMoved = true;
        Place(placed);
    }
    return _placed;
}

std::vector<PlacedCollider>::iterator PlacedColliders::Find(const Collider& collider) {
    return std::ranges::find(_placed, &collider, &PlacedCollider::collider);
}

void PlacedColliders::Place(PlacedCollider& placed) {
    placed.poseVersion = placed.node->PoseVersion();
    placed.body = placed.node->GetComponentInParent<Rigidbody>();
    placed.shape = placed.collider->WorldShape();
    placed.bounds = placed.shape.WorldBounds();
    placed.stamp = ++_lastStamp;
}

} // namespace underbunk
