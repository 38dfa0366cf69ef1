#pragma once

#include "engine/base/Math.h"
#include "engine/io/ContentValue.h"

namespace underbunk {

/// An upright rectangle, Y up.
struct Area {
    Vec2 min;
    Vec2 max;

    static Area Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    /// (0, 0) is the bottom left corner and (1, 1) the top right one.
    Vec2 PointAt(Vec2 fraction) const { return min + Size() * fraction; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    Area Intersection(const Area& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    /// The smallest area round this one after the transformation.
    Area Transformed(const Mat4& matrix) const;

    bool operator==(const Area&) const = default;
};

/// A width for each side. In content one number, [horizontal, vertical] or [left, top, right, bottom].
struct Edges {
    Vec2 low;  ///< Left and bottom.
    Vec2 high; ///< Right and top.

    Vec2 Total() const { return low + high; }
    Area Shrink(const Area& area) const { return {area.min + low, glm::max(area.min + low, area.max - high)}; }
};

/// A point of an area, as for Area::PointAt. In content [x, y] or a name from "TopLeft" to "BottomRight".
struct Anchor {
    Vec2 fraction{0.5f};
};

void Read(const ContentValue& source, Edges& edges);
void Read(const ContentValue& source, Anchor& anchor);

} // namespace underbunk
