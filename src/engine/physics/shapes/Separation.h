#pragma once

#include "engine/base/Math.h"

namespace underbunk {

/// How far something is from a shape, and which way the shape faces there.
struct Separation {
    float distance = 0; ///< Negative inside the shape.
    Vec3 normal;
};

struct Segment {
    Vec3 from;
    Vec3 to;

    Vec3 PointAt(float fraction) const { return from + (to - from) * fraction; }

    Vec3 NearestTo(Vec3 point) const {
        const Vec3 span = to - from;
        if (IsZero(span)) return from;
        return PointAt(glm::clamp(glm::dot(point - from, span) / glm::dot(span, span), 0.0f, 1.0f));
    }
};

} // namespace underbunk
