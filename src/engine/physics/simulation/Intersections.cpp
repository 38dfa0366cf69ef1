/*
 * Tells whether a shape overlaps a placed collider and where a ray first hits one. Both questions
 * split on whether the collider is a surface, which is tested triangle by triangle, or a rounded
 * box. Rounded shapes are reduced to their middle line and a radius, and Bullet is called upon
 * where that does not work: for two sharp boxes, and for a shape against triangles.
 */
#include "engine/physics/simulation/Intersections.h"

#include "engine/physics/simulation/BulletShapes.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>

namespace underbunk {
namespace {

bool Meet(const btConvexShape& first, const Pose& firstPose, const btConvexShape& second, const Pose& secondPose) {
    btGjkEpaSolver2::sResults gap{};
    const bool areCoresApart =
        btGjkEpaSolver2::Distance(&first, ToBullet(firstPose), &second, ToBullet(secondPose), {1, 0, 0}, gap);
    return !areCoresApart || gap.distance < first.getMargin() + second.getMargin();
}

bool Meet(const RoundedBox& first, const RoundedBox& second) {
    // The other shape takes off its own radius, so both are counted: a spine 0.4 from it meets
    // with a radius of 0.5. For a sphere the spine is a single point.
    if (first.radius > 0) return second.SeparationFrom(first.Spine()).distance < first.radius;
    if (second.radius > 0) return first.SeparationFrom(second.Spine()).distance < second.radius;
    return Meet(*MakeBulletShape(first), first.pose, *MakeBulletShape(second), second.pose);
}

bool Meet(const RoundedBox& shape, const ISurface& surface) {
    // A shape wholly inside the solid may touch none of its skin, so the triangles alone would
    // miss it.
    if (surface.IsSolidAt(shape.pose.position)) return true;
    std::vector<Triangle> triangles;
    surface.CollectTriangles(shape.WorldBounds(), triangles);
    const auto convex = MakeBulletShape(shape);
    return std::ranges::any_of(triangles, [&](const Triangle& triangle) {
        btTriangleShape face(ToBullet(triangle.a), ToBullet(triangle.b), ToBullet(triangle.c));
        face.setMargin(0);
        // The triangles are already in world space, hence the empty pose. Their margin is 0, so
        // just the shape's own counts.
        return Meet(*convex, shape.pose, face, Pose());
    });
}

/// Goes along the ray in short stretches, so that only the triangles near it are looked at.
std::optional<Separation> RaycastSurface(const ISurface& surface, const Ray& ray, float from, float to) {
    constexpr float Stretch = 0.25f;
    std::vector<Triangle> triangles;
    std::optional<Separation> nearest;
    // From 1 to 1.6 the stretches start at 1, 1.25 and 1.5. Distances count from the ray's origin,
    // not from the start of the search.
    for (int index = 0; static_cast<float>(index) * Stretch <= to - from; ++index) {
        const float start = from + static_cast<float>(index) * Stretch;
        // A collected triangle may reach beyond its stretch, so a hit can lie further on than one
        // still to be found. It is final once the next stretch starts at or after it.
        if (nearest && nearest->distance <= start) break;
        triangles.clear();
        surface.CollectTriangles({ray.PointAt(start + Stretch / 2), glm::abs(ray.direction) * (Stretch / 2)},
                                 triangles);
        for (const Triangle& triangle : triangles) {
            const std::optional<Separation> hit = triangle.Raycast(ray);
            if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
        }
    }
    return nearest;
}

} // namespace

std::optional<Separation> FirstHit(const Ray& ray, float distance, const PlacedCollider& placed) {
    // The bounds are a cheap first test, and for a surface they also limit the part of the ray
    // that is searched. A ray that starts within them has a negative entry, which is raised to 0.
    const std::optional<RaySpan> span = SpanWithin(ray, placed.bounds);
    if (!span || span->entry > distance) return std::nullopt;
    const std::optional<Separation> hit =
        placed.surface
            ? RaycastSurface(*placed.surface, ray, std::max(span->entry, 0.0f), std::min(span->exit, distance))
            : placed.shape.Raycast(ray);
    // Needed for both kinds: a shape's raycast knows no limit, and a surface may report a triangle
    // past the end of the last stretch.
    return hit && hit->distance <= distance ? hit : std::nullopt;
}

bool Overlaps(const RoundedBox& shape, const PlacedCollider& placed) {
    return placed.surface ? Meet(shape, *placed.surface) : Meet(shape, placed.shape);
}

} // namespace underbunk
