#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace underbunk {

// Space is left-handed: X right, Y up, Z forward, one unit a metre. Vectors start as zero and
// rotations and matrices as identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace Axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Down{0, -1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
} // namespace Axis

struct Pose {
    Vec3 position;
    Quat rotation;
};

struct Ray {
    Vec3 origin;
    Vec3 direction; ///< Of length 1.

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

/// An axis-aligned box.
struct Bounds {
    Vec3 center;
    Vec3 extents; ///< Half the size.

    static Bounds Between(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
    bool Contains(Vec3 point) const;
    bool Intersects(const Bounds& other) const;
    /// The smallest axis-aligned box round this one after the transformation.
    Bounds Transformed(const Mat4& matrix) const;
};

/// Degrees, applied about Z, then X, then Y. Positive pitch looks down.
Quat FromEuler(Vec3 degrees);

/// The inverse of FromEuler, each angle in [0, 360).
Vec3 ToEuler(Quat rotation);

/// The rotation without roll that looks along the direction; identity for the zero vector.
Quat LookRotation(Vec3 direction);

/// Turns the shortest way; the fraction is clamped to [0, 1].
Quat Slerp(Quat from, Quat to, float fraction);

/// Zero within rounding: a squared length below 1e-10.
template <glm::length_t Size>
bool IsZero(glm::vec<Size, float> vector) {
    return glm::dot(vector, vector) < 1e-10f;
}

/// The vector without its height.
inline Vec3 Horizontal(Vec3 vector) { return {vector.x, 0, vector.z}; }

} // namespace underbunk
