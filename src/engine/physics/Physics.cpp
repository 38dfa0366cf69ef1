/*
 * Answers ray and overlap queries by going through the colliders of the physics world as they
 * stand. Each is first held against the bounds of the query, then against layer and trigger
 * wishes, and only then measured exactly. Overlap queries collect whatever passes, while a ray
 * keeps the nearest hit.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/simulation/Intersections.h"
#include "engine/physics/simulation/PhysicsWorld.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace underbunk {
namespace {

// An empty shape, such as that of a node scaled to nothing, is never wanted.
bool IsWanted(const PlacedCollider& placed, LayerMask layers, Triggers triggers) {
    return layers.Contains(placed.node->Layer()) && (triggers == Triggers::Include || !placed.isTrigger) &&
           !placed.shape.IsEmpty();
}

std::vector<Ref<Collider>> Overlap(const RoundedBox& shape, LayerMask layers, Triggers triggers) {
    std::vector<Ref<Collider>> found;
    const Bounds bounds = shape.WorldBounds();
    for (const PlacedCollider& placed : PhysicsWorld::Current().colliders.AsTheyStand()) {
        if (placed.IsNear(bounds) && IsWanted(placed, layers, triggers) && Overlaps(shape, placed)) {
            found.emplace_back(placed.collider);
        }
    }
    return found;
}

} // namespace

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float distance, LayerMask layers, Triggers triggers) {
    if (IsZero(ray.direction)) return std::nullopt;
    // The cap keeps the end finite for a caller who passes infinity; the bounds below are taken
    // from it.
    const Vec3 end = ray.PointAt(std::min(distance, UnlimitedDistance));
    const Vec3 low = glm::min(ray.origin, end);
    const Vec3 high = glm::max(ray.origin, end);

    std::optional<RaycastHit> nearest;
    for (const PlacedCollider& placed : PhysicsWorld::Current().colliders.AsTheyStand()) {
        if (!placed.IsNear(low, high) || !IsWanted(placed, layers, triggers)) continue;
        const std::optional<Separation> hit = FirstHit(ray, distance, placed);
        if (!hit) continue;
        // Shortens the ray for the colliders still to come, so a hit at 5 leaves nothing beyond 5
        // to look for and the last hit found is the nearest.
        distance = hit->distance;
        // A collider on a child node reports the node of its body.
        Node& node = placed.body ? placed.body->GetNode() : *placed.node;
        nearest = RaycastHit{ray.PointAt(distance), hit->normal, distance, placed.collider, &node};
    }
    return nearest;
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers, Triggers triggers) {
    // A sphere is a rounded box whose core has no size.
    return Overlap({{center, {}}, {}, radius}, layers, triggers);
}

std::vector<Ref<Collider>> Physics::OverlapBox(const Bounds& box, LayerMask layers, Triggers triggers) {
    return Overlap(RoundedBox::Of(box), layers, triggers);
}

} // namespace underbunk
