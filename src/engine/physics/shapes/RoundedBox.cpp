/*
 * Measures boxes, spheres and capsules: their distance from a segment, where a ray enters them,
 * their bounds and their inertia. Queries on a turned shape bring the line into the shape's own
 * axes, work there on the sharp inner box round the origin, and turn the normal back. The radius
 * is added as an offset to distances, and for rays it becomes a cylinder with a ball at either
 * end. SpanWithin needs no rotation, as its box is aligned with the axes of the ray's own space.
 */
#include "engine/physics/shapes/RoundedBox.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace underbunk {
namespace {

// Outside, the second term is zero; inside, the first is zero and the second is minus the depth
// below the nearest face. With extents of 1, (4, 5, 0) gives 5 and (0, 0.9, 0) gives -0.1.
float DistanceToBox(Vec3 point, Vec3 extents) {
    const Vec3 beyond = glm::abs(point) - extents;
    return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max({beyond.x, beyond.y, beyond.z}), 0.0f);
}

Vec3 NormalOfBox(Vec3 point, Vec3 extents) {
    const Vec3 outwards = point - glm::clamp(point, -extents, extents);
    if (!IsZero(outwards)) return glm::normalize(outwards);

    // Inside there is no way outwards to follow, so the shallowest face decides. On a tie X goes
    // before Y and Y before Z, which yields a unit normal even at the very centre.
    const Vec3 beyond = glm::abs(point) - extents;
    const int axis = beyond.x >= std::max(beyond.y, beyond.z) ? 0 : (beyond.y >= beyond.z ? 1 : 2);
    Vec3 normal;
    normal[axis] = std::copysign(1.0f, point[axis]);
    return normal;
}

/// A golden-section search, which is sound because the distance to a box is convex along a line.
Vec3 NearestToBox(const Segment& segment, Vec3 extents) {
    constexpr float Ratio = 0.618034f;
    constexpr int Rounds = 24;
    float dropped = 0;
    float kept = 1;
    float best = Ratio;
    float bestDistance = DistanceToBox(segment.PointAt(best), extents);
    // The minimum stays between dropped and kept, which may lie in either order, with best at
    // 0.618 of the way from dropped. Each round costs one new distance and leaves 0.618 of the
    // stretch, so 24 rounds narrow it to about a hundred-thousandth of the segment.
    for (int round = 0; round < Rounds; ++round) {
        const float probe = glm::mix(dropped, best, Ratio);
        const float distance = DistanceToBox(segment.PointAt(probe), extents);
        if (distance < bestDistance) {
            kept = std::exchange(best, probe);
            bestDistance = distance;
        } else {
            dropped = std::exchange(kept, probe);
        }
    }
    return segment.PointAt(best);
}

/// How far along a line of any length it comes within the radius of the origin.
std::optional<float> EntryIntoBall(Vec3 origin, Vec3 direction, float radius) {
    // A vertical ray ends up here once its height is taken away; it can meet a capsule through the
    // caps alone.
    if (IsZero(direction)) return std::nullopt;
    const float lengthSquared = glm::dot(direction, direction);
    const float nearest = -glm::dot(origin, direction) / lengthSquared;
    const Vec3 miss = origin + direction * nearest;
    const float room = radius * radius - glm::dot(miss, miss);
    if (room < 0) return std::nullopt;
    // Counted in lengths of the direction, which need not be 1: from (-5, 0, 0) along (2, 0, 0)
    // into radius 1, nearest is 2.5 and entry is 2. A negative entry means that the line starts
    // inside or has gone past.
    const float entry = nearest - std::sqrt(room / lengthSquared);
    return entry >= 0 ? std::optional(entry) : std::nullopt;
}

std::optional<Separation> RaycastCapsule(const Ray& ray, Vec3 extents, float radius) {
    if (DistanceToBox(ray.origin, extents) < radius) return std::nullopt;
    std::optional<float> entry = EntryIntoBall(Horizontal(ray.origin), Horizontal(ray.direction), radius);
    // The side was taken as an endless cylinder, so a hit above or below the straight part does
    // not count.
    if (entry && std::abs(ray.PointAt(*entry).y) > extents.y) entry.reset();
    for (const Vec3& cap : {extents, -extents}) {
        const std::optional<float> intoCap = EntryIntoBall(ray.origin - cap, ray.direction, radius);
        if (intoCap && (!entry || *intoCap < *entry)) entry = intoCap;
    }
    if (!entry) return std::nullopt;
    return Separation{*entry, NormalOfBox(ray.PointAt(*entry), extents)};
}

std::optional<Separation> RaycastBox(const Ray& ray, Vec3 extents) {
    const std::optional<RaySpan> span = SpanWithin(ray, {{}, extents});
    if (!span || span->entry < 0) return std::nullopt;
    return Separation{span->entry, span->entryNormal};
}

} // namespace

Bounds RoundedBox::WorldBounds() const {
    const glm::mat3 axes = glm::mat3_cast(pose.rotation);
    // A turned box reaches along a world axis by the sum of what its three axes contribute: a cube
    // with extents of 1, turned 45 degrees about Y, reaches 1.41 along X.
    Vec3 reach(radius);
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(axes[axis]) * extents[axis];
    return {pose.position, reach};
}

Vec3 RoundedBox::Inertia(float mass) const {
    // The usual twelfth of the mass becomes a third because these are half sizes. Mass 3 with half
    // sizes 1, 2, 3 gives (13, 10, 5), and mass 0 gives zero.
    const Vec3 squared = OuterExtents() * OuterExtents();
    return Vec3(squared.y + squared.z, squared.x + squared.z, squared.x + squared.y) * (mass / 3);
}

Segment RoundedBox::Spine() const {
    const Vec3 up = pose.rotation * Vec3(0, extents.y, 0);
    return {pose.position - up, pose.position + up};
}

Separation RoundedBox::SeparationFrom(const Segment& segment) const {
    const Quat toLocal = glm::conjugate(pose.rotation);
    const Segment local{toLocal * (segment.from - pose.position), toLocal * (segment.to - pose.position)};
    // The radius lowers the distance equally everywhere, so the point nearest to the sharp box is
    // also nearest to the rounded one.
    const Vec3 nearest = NearestToBox(local, extents);
    return {DistanceToBox(nearest, extents) - radius, pose.rotation * NormalOfBox(nearest, extents)};
}

std::optional<Separation> RoundedBox::Raycast(const Ray& ray) const {
    const Quat toLocal = glm::conjugate(pose.rotation);
    // Turning keeps lengths, so the distance of the hit holds in world space as it is and just the
    // normal must be turned back.
    const Ray local{toLocal * (ray.origin - pose.position), toLocal * ray.direction};
    std::optional<Separation> hit = radius > 0 ? RaycastCapsule(local, extents, radius) : RaycastBox(local, extents);
    if (hit) hit->normal = pose.rotation * hit->normal;
    return hit;
}

std::optional<RaySpan> SpanWithin(const Ray& ray, const Bounds& box) {
    RaySpan span{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max()};
    for (int axis = 0; axis < 3; ++axis) {
        const float offset = box.center[axis] - ray.origin[axis];
        const float pace = ray.direction[axis];
        if (pace == 0) {
            if (std::abs(offset) > box.extents[axis]) return std::nullopt;
            continue;
        }
        // Taking the sign of the pace makes the near face come first in either direction: offset
        // 5, extent 1 and pace 2 give entry 2 and exit 3, and so do offset -5 and pace -2.
        const float half = std::copysign(box.extents[axis], pace);
        if (const float entry = (offset - half) / pace; entry > span.entry) {
            span.entry = entry;
            span.entryNormal = {};
            span.entryNormal[axis] = -std::copysign(1.0f, pace);
        }
        span.exit = std::min(span.exit, (offset + half) / pace);
        // Either the slabs are not all crossed at once, or the box lies behind the origin. A ray
        // that starts inside passes, with a negative entry.
        if (span.exit < std::max(span.entry, 0.0f)) return std::nullopt;
    }
    return span;
}

} // namespace underbunk
