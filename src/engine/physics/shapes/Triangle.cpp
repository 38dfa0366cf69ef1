/*
 * Finds the point of a triangle nearest to another point, its gap to a segment, and where a ray
 * hits its front. The order of the corners matters throughout, because it decides which way Facing
 * points, and with that which side of an edge is outside and which rays can hit. SeparationFrom
 * builds on NearestTo, while Raycast solves for the hit directly.
 */
#include "engine/physics/shapes/Triangle.h"

#include <limits>

namespace underbunk {

Vec3 Triangle::NearestTo(Vec3 point) const {
    const Vec3 facing = Facing();
    const float facingSquared = glm::dot(facing, facing);
    // The plane of a triangle with hardly any area cannot be relied on, so all three edges are
    // tried instead.
    const bool isSliver = facingSquared < 1e-14f;
    Vec3 nearest = isSliver ? a : point - facing * (glm::dot(point - a, facing) / facingSquared);
    float nearestSquared = std::numeric_limits<float>::max();
    for (const Segment& edge : {Segment{a, b}, Segment{b, c}, Segment{c, a}}) {
        // Negative on the outer side of the edge. If no edge has the point outside, its projection
        // onto the plane stands.
        const bool isBeyondEdge = glm::dot(glm::cross(edge.to - edge.from, point - edge.from), facing) < 0;
        if (!isBeyondEdge && !isSliver) continue;
        const Vec3 onEdge = edge.NearestTo(point);
        if (const float squared = glm::dot(point - onEdge, point - onEdge); squared < nearestSquared) {
            nearestSquared = squared;
            nearest = onEdge;
        }
    }
    return nearest;
}

Separation Triangle::SeparationFrom(const Segment& segment) const {
    const Vec3 guess = segment.NearestTo((a + b + c) / 3.0f);
    // Goes from segment to triangle and back, then once more to the triangle if the point on the
    // segment has moved.
    Vec3 onTriangle = NearestTo(guess);
    const Vec3 onSegment = segment.NearestTo(onTriangle);
    if (onSegment != guess) onTriangle = NearestTo(onSegment);

    const Vec3 gap = onSegment - onTriangle;
    // A segment that touches the triangle has no gap to take a direction from, so up stands in for
    // it. The distance is never negative, and the normal points to whichever side the segment is
    // on.
    if (IsZero(gap)) return {0, Axis::Up};
    const float distance = glm::length(gap);
    return {distance, gap / distance};
}

std::optional<Separation> Triangle::Raycast(const Ray& ray) const {
    // Keeps a ray from slipping between two triangles that share an edge.
    constexpr float EdgeTolerance = 1e-3f;
    const Vec3 facing = Facing();
    // Positive when the ray runs against the facing, so this drops rays from behind and those
    // along the plane, and keeps the divisions below sound.
    const float approach = -glm::dot(ray.direction, facing);
    if (approach < 1e-9f) return std::nullopt;

    const Vec3 offset = ray.origin - a;
    const Vec3 sideways = glm::cross(offset, ray.direction);
    // Shares of the way from a to b and from a to c. With a at the origin, b at (1, 0, 0) and c at
    // (0, 1, 0), a ray from (0.25, 0.25, 2) along -Z gives 0.25, 0.25 and distance 2.
    const float towardsB = glm::dot(c - a, sideways) / approach;
    const float towardsC = -glm::dot(b - a, sideways) / approach;
    const float distance = glm::dot(offset, facing) / approach;
    const bool isWithin =
        towardsB >= -EdgeTolerance && towardsC >= -EdgeTolerance && towardsB + towardsC <= 1 + EdgeTolerance;
    if (!isWithin || distance < 0) return std::nullopt;
    return Separation{distance, glm::normalize(facing)};
}

} // namespace underbunk
