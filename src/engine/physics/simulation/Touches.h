#pragma once

#include "engine/physics/ContactListeners.h"
#include "engine/physics/simulation/PlacedColliders.h"

#include <span>
#include <vector>

namespace underbunk {

/// A trigger with something in it, or a body against something, during one step.
struct Touch {
    Ref<Node> subject; ///< The node of the trigger or body.
    Ref<Collider> other;
    Vec3 point;
};

/// Keeps the first touch of each pair.
void AddTouch(std::vector<Touch>& touches, const Touch& touch);

/// Remembers the touches of the last step, and tells listeners how the next differ.
class Touches {
public:
    static std::vector<Touch> FindInTriggers(std::span<const PlacedCollider> colliders);

    void ReportTriggers(std::vector<Touch> touches);
    void ReportCollisions(std::vector<Touch> touches);

private:
    std::vector<Touch> _inTriggers;
    std::vector<Touch> _collisions;
};

} // namespace underbunk
