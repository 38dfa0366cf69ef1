#pragma once

#include "engine/physics/shapes/Triangle.h"

#include <vector>

namespace underbunk {

/// A solid whose skin is small triangles, in world space. It finds them itself, so that changing it
/// costs no search tree.
class ISurface {
public:
    virtual ~ISurface() = default;

    /// Appends all triangles that reach into the box, and maybe some near it.
    virtual void CollectTriangles(const Bounds& box, std::vector<Triangle>& triangles) const = 0;
    virtual bool IsSolidAt(Vec3 point) const = 0;
};

} // namespace underbunk
