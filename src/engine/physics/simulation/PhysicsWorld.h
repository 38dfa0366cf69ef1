#pragma once

#include "engine/base/Engine.h"
#include "engine/physics/simulation/Dynamics.h"
#include "engine/physics/simulation/PlacedColliders.h"
#include "engine/physics/simulation/Touches.h"

#include <vector>

namespace underbunk {

/// Runs the fixed step: walkers, then tumbling bodies, then what listeners are told.
class PhysicsWorld final : public System {
public:
    static PhysicsWorld& Current() { return Engine::State<PhysicsWorld>(); }

    void Add(Rigidbody& body) { _bodies.push_back(&body); }
    void Remove(Rigidbody& body) { std::erase(_bodies, &body); }

    void Step(Phase phase) override;

    PlacedColliders colliders;

private:
    void Simulate();
    void Walk(Rigidbody& body);

    std::vector<Rigidbody*> _bodies;
    Dynamics _dynamics;
    Touches _touches;
};

} // namespace underbunk
