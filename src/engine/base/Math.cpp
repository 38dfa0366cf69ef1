/*
 * Converts between rotations and angles in degrees, and tests and transforms boxes by their centre
 * and half size.
 */
#include "engine/base/Math.h"

#include <algorithm>
#include <cmath>

namespace underbunk {
namespace {

float ToPositiveDegrees(float radians) {
    const float degrees = glm::degrees(radians);
    const float wrapped = degrees < 0 ? degrees + 360 : degrees + 0.0f; // The sum turns -0 into 0.
    // A tiny negative angle such as -0.000001 rounds to exactly 360 when 360 is added, which would
    // fall outside the range.
    return wrapped >= 360 ? 0 : wrapped;
}

} // namespace

// The point is treated as a box without size, so one on the surface counts as inside.
bool Bounds::Contains(Vec3 point) const { return Intersects({point, Vec3(0)}); }

bool Bounds::Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(glm::abs(center - other.center), extents + other.extents));
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // Absolute values add up the reach of all three axes whatever their signs: extents (1, 2, 3)
    // turned by 90 degrees about Y become (3, 2, 1).
    const glm::mat3 reach(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
    return {Vec3(matrix * Vec4(center, 1)), reach * extents};
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, Axis::Up) * glm::angleAxis(radians.x, Axis::Right) *
           glm::angleAxis(radians.z, Axis::Forward);
}

// Pitch comes back within 90 degrees of level, so a pitch of 100 returns as the equal rotation
// (80, 180, 180).
Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(glm::normalize(rotation));
    const Vec3 forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = std::atan2(-forward.y, level);
    // Looking straight up or down, yaw and roll turn about one axis: yaw takes it all.
    const bool isVertical = level < 1e-4f;
    const float yaw = isVertical ? std::atan2(-axes[0].z, axes[0].x) : std::atan2(forward.x, forward.z);
    const float roll = isVertical ? 0 : std::atan2(axes[0].y, axes[1].y);
    return {ToPositiveDegrees(pitch), ToPositiveDegrees(yaw), ToPositiveDegrees(roll)};
}

Quat LookRotation(Vec3 direction) {
    if (IsZero(direction)) return {};
    // The minus sign is there because positive pitch looks down. The direction may have any
    // length, since only ratios matter.
    const float pitch = std::atan2(-direction.y, std::hypot(direction.x, direction.z));
    return FromEuler(glm::degrees(Vec3(pitch, std::atan2(direction.x, direction.z), 0)));
}

Quat Slerp(Quat from, Quat to, float fraction) {
    return glm::normalize(glm::slerp(from, to, std::clamp(fraction, 0.0f, 1.0f)));
}

} // namespace underbunk
