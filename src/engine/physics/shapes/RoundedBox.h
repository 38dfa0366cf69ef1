#pragma once

#include "engine/physics/shapes/Separation.h"

#include <optional>

namespace underbunk {

/// All points within a radius of a box: a sharp box, a sphere (no extents) or a capsule (extents along Y only).
struct RoundedBox {
    Pose pose;
    Vec3 extents; ///< Half the size of the box inside.
    float radius = 0;

    static RoundedBox Of(const Bounds& box) { return {{box.center, {}}, box.extents}; }

    Vec3 OuterExtents() const { return extents + radius; }
    bool IsEmpty() const { return IsZero(OuterExtents()); }
    Bounds WorldBounds() const;
    /// About its own axes, reckoned as that of the box round it.
    Vec3 Inertia(float mass) const;
    /// The line through the middle of a capsule.
    Segment Spine() const;

    Separation SeparationFrom(const Segment& segment) const;
    /// Where the ray enters; absent for one that starts inside.
    std::optional<Separation> Raycast(const Ray& ray) const;
};

/// The distances along a ray between which it is inside a box.
struct RaySpan {
    float entry = 0;
    float exit = 0;
    Vec3 entryNormal;
};

std::optional<RaySpan> SpanWithin(const Ray& ray, const Bounds& box);

} // namespace underbunk
