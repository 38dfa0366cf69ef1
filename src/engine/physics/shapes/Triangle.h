#pragma once

#include "engine/physics/shapes/Separation.h"

#include <optional>

namespace underbunk {

struct Triangle {
    Vec3 a;
    Vec3 b;
    Vec3 c;

    /// Points out of the front; twice as long as the area.
    Vec3 Facing() const { return glm::cross(b - a, c - a); }
    Vec3 NearestTo(Vec3 point) const;

    /// Close to exact for a triangle that is small beside the distance.
    Separation SeparationFrom(const Segment& segment) const;
    /// Only the front is hit.
    std::optional<Separation> Raycast(const Ray& ray) const;
};

} // namespace underbunk
