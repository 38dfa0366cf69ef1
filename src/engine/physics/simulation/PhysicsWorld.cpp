/*
 * Drives one fixed step over the registered bodies. Those that walk are moved at once, one after
 * another, while the others are gathered and handed to the dynamics together. Triggers are
 * searched last, and only then do listeners hear of triggers and afterwards of collisions. The
 * interpolation phase simulates nothing and only passes each body the fraction of the current
 * step.
 */
#include "engine/physics/simulation/PhysicsWorld.h"

#include "engine/base/Time.h"
#include "engine/physics/simulation/Walker.h"

#include <utility>

namespace underbunk {

void PhysicsWorld::Step(Phase phase) {
    if (phase == Phase::Physics) Simulate();
    if (phase != Phase::Interpolation) return;
    for (Rigidbody* body : _bodies) body->Interpolate(Time::FixedStepFraction());
}

void PhysicsWorld::Simulate() {
    std::vector<Rigidbody*> tumbling;
    for (Rigidbody* body : _bodies) {
        body->BeginStep();
        if (!body->Shape()) continue;
        if (body->IsWalking()) {
            Walk(*body);
        } else {
            tumbling.push_back(body);
        }
    }
    // Asking for the colliders again picks up nodes that the walkers have moved.
    std::vector<Touch> collisions = _dynamics.Step(tumbling, colliders.AsTheyStand());
    _touches.ReportTriggers(Touches::FindInTriggers(colliders.AsTheyStand()));
    _touches.ReportCollisions(std::move(collisions));
}

void PhysicsWorld::Walk(Rigidbody& body) {
    const Walker::State before{body._shape->WorldShape(), body._velocity, body._isGrounded};
    Walker walker(before, body.GetNode(), body._properties.ignoredLayers, colliders.AsTheyStand());
    const Walker::State after = walker.Step(Time::FixedDeltaTime);
    body._velocity = after.velocity;
    body._isGrounded = after.isGrounded;
    body.EndStep(before.capsule.pose, after.capsule.pose);
}

} // namespace underbunk
