#pragma once

#include "engine/physics/simulation/PlacedColliders.h"
#include "engine/physics/simulation/Touches.h"

#include <memory>
#include <span>
#include <vector>

namespace underbunk {

/// Tumbles bodies with Bullet. Before each step Bullet is given the bodies and just those colliders
/// that they could reach, so it never needs to hear of a change in between.
class Dynamics {
public:
    Dynamics();
    ~Dynamics();

    /// Each body must have a shape. Gives what they touch.
    std::vector<Touch> Step(std::span<Rigidbody* const> bodies, std::span<const PlacedCollider> colliders);

private:
    struct World;
    struct Twin;

    Twin& TwinOf(Rigidbody& body);
    void WantObstaclesNear(const Rigidbody& body, std::span<const PlacedCollider> colliders);
    void DropUnwanted();
    void WakeBodiesNear(const Bounds& box);
    std::vector<Touch> FindTouches() const;

    static void CopyToTwin(Rigidbody& body, Twin& twin);
    static void CopyFromTwin(const Twin& twin, std::span<const PlacedCollider> colliders);

    std::unique_ptr<World> _world;
    std::vector<std::unique_ptr<Twin>> _twins; ///< After the world, which they leave when destroyed.
};

} // namespace underbunk
