#pragma once

#include "engine/scene/Node.h"

namespace underbunk {

/// A component whose node the player can carry in his hand.
class IGrabbable {
public:
    virtual ~IGrabbable() = default;

    virtual Node& GetGrababbleObjectTransform() const = 0;
    /// Position and Euler rotation, local to the hand.
    virtual Vec3 GetGrabOffsetPos() const = 0;
    virtual Vec3 GetGrabOffsetRot() const = 0;
    virtual void Grab() = 0;
    virtual void Drop() = 0;
};

} // namespace underbunk
