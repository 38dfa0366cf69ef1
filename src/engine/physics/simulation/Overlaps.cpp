/*
 * Decides whether a rounded box touches a placed collider. Against a surface it asks whether the
 * shape's centre is solid, then tries the nearby triangles; against another box it measures from
 * the spine of whichever has a radius, and lets Bullet compare the two only when neither has. Just
 * touching does not count, as the comparisons are strict.
 */
#include "engine/physics/simulation/Overlaps.h"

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
    // Bullet measures between the shapes without their margins, so both margins are added back
    // here.
    return !areCoresApart || gap.distance < first.getMargin() + second.getMargin();
}

bool Meet(const RoundedBox& first, const RoundedBox& second) {
    if (first.radius > 0) return second.SeparationFrom(first.Spine()).distance < first.radius;
    if (second.radius > 0) return first.SeparationFrom(second.Spine()).distance < second.radius;
    return Meet(*MakeBulletShape(first), first.pose, *MakeBulletShape(second), second.pose);
}

bool Meet(const RoundedBox& shape, const ISurface& surface) {
    // A shape wholly inside the solid crosses no triangle, so the triangles alone would miss it.
    if (surface.IsSolidAt(shape.pose.position)) return true;
    std::vector<Triangle> triangles;
    surface.CollectTriangles(shape.WorldBounds(), triangles);
    const auto convex = MakeBulletShape(shape);
    return std::ranges::any_of(triangles, [&](const Triangle& triangle) {
        btTriangleShape face(ToBullet(triangle.a), ToBullet(triangle.b), ToBullet(triangle.c));
        face.setMargin(0);
        return Meet(*convex, shape.pose, face, Pose());
    });
}

} // namespace

bool Overlaps(const RoundedBox& shape, const PlacedCollider& placed) {
    return placed.surface ? Meet(shape, *placed.surface) : Meet(shape, placed.shape);
}

} // namespace underbunk
