#include "engine/physics/Physics.h"

#include "engine/physics/simulation/Overlaps.h"
#include "engine/physics/simulation/PhysicsWorld.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace underbunk {
namespace {

bool IsWanted(const PlacedCollider& placed, LayerMask layers, Triggers triggers) {
    return layers.Contains(placed.node->Layer()) && (triggers == Triggers::Include || !placed.isTrigger) &&
           !placed.shape.IsEmpty();
}

/// Goes along the ray in short stretches, so that only the triangles near it are looked at.
std::optional<Separation> RaycastSurface(const ISurface& surface, const Ray& ray, float from, float to) {
    constexpr float Stretch = 0.25f;
    std::vector<Triangle> triangles;
    std::optional<Separation> nearest;
    for (int index = 0; static_cast<float>(index) * Stretch <= to - from; ++index) {
        const float start = from + static_cast<float>(index) * Stretch;
        if (nearest && nearest->distance <= start) break;
        triangles.clear();
        surface.CollectTriangles({ray.PointAt(start + Stretch / 2), glm::abs(ray.direction) * (Stretch / 2)}, triangles);
        for (const Triangle& triangle : triangles) {
            const std::optional<Separation> hit = triangle.Raycast(ray);
            if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
        }
    }
    return nearest;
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
    const Vec3 end = ray.PointAt(std::min(distance, UnlimitedDistance));
    const Vec3 low = glm::min(ray.origin, end);
    const Vec3 high = glm::max(ray.origin, end);

    std::optional<RaycastHit> nearest;
    for (const PlacedCollider& placed : PhysicsWorld::Current().colliders.AsTheyStand()) {
        if (!placed.IsNear(low, high)) continue;
        const std::optional<RaySpan> span = SpanWithin(ray, placed.bounds);
        if (!span || span->entry > distance || !IsWanted(placed, layers, triggers)) continue;

        const std::optional<Separation> hit =
            placed.surface ? RaycastSurface(*placed.surface, ray, std::max(span->entry, 0.0f), std::min(span->exit, distance))
                           : placed.shape.Raycast(ray);
        if (!hit || hit->distance > distance) continue;
        distance = hit->distance;
        Node& node = placed.body ? placed.body->GetNode() : *placed.node;
        nearest = RaycastHit{ray.PointAt(distance), hit->normal, distance, placed.collider, &node};
    }
    return nearest;
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers, Triggers triggers) {
    return Overlap({{center, {}}, {}, radius}, layers, triggers);
}

std::vector<Ref<Collider>> Physics::OverlapBox(const Bounds& box, LayerMask layers, Triggers triggers) {
    return Overlap(RoundedBox::Of(box), layers, triggers);
}

} // namespace underbunk
