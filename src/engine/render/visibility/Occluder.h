#pragma once

#include "engine/base/Math.h"
#include "engine/render/Listed.h"

namespace underbunk {

/// Something of changing shape that hides what lies in or behind it. The renderer asks it along with the FloorPlan.
class Occluder : public Listed<Occluder> {
public:
    virtual void LookFrom(Vec3 eye) = 0;
    /// True only for a box of which nothing can be seen from that eye.
    virtual bool Hides(const Bounds& bounds) const = 0;
};

} // namespace underbunk
