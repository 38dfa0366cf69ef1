/*
 * Builds physics scenes from JSON written in place: a box, or a walker whose velocity a component
 * sets anew in each fixed step.
 */
#pragma once

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "support/EngineTest.h"

namespace underbunk {

MATCHER_P2(IsNear, wanted, tolerance, fmt::format("is near ({}, {}, {})", wanted.x, wanted.y, wanted.z)) {
    *result_listener << fmt::format("({}, {}, {})", arg.x, arg.y, arg.z);
    // Compares by straight distance, not axis by axis: an error of 0.1 on two axes counts as about
    // 0.14.
    return glm::distance(arg, wanted) <= tolerance;
}

/// Steers its body as the player's does: by setting the velocity in every fixed step.
struct Steering final : Component {
    void FixedUpdate() override {
        Rigidbody& body = *GetNode().GetComponent<Rigidbody>();
        // A y of exactly 0 means "leave the vertical speed alone", so a walker keeps falling:
        // velocity (2, 0, 0) on a body that falls at -3 gives (2, -3, 0).
        body.SetVelocity({velocity.x, velocity.y == 0 ? body.Velocity().y : velocity.y, velocity.z});
    }

    Vec3 velocity;
};

class PhysicsTest : public EngineTest {
protected:
    // The components are the members of a JSON object without its outer braces. Literal braces in
    // the format are doubled, as fmt would take single ones for arguments.
    Node& BuildAt(Vec3 position, std::string_view components, std::string_view layer = "Default") {
        return Build(
            fmt::format(R"({{"name": "Thing", "layer": "{}", "position": [{}, {}, {}], "components": {{{}}}}})", layer,
                        position.x, position.y, position.z, components));
    }

    Node& BuildBox(Vec3 center, Vec3 size) {
        return BuildAt(center, fmt::format(R"("BoxCollider": {{"size": [{}, {}, {}]}})", size.x, size.y, size.z));
    }

    /// A body like the player's, whose node is 1 above its feet.
    Steering& BuildWalker(Vec3 feet) {
        // Half the height is 0.875, so around the center at -0.125 the capsule reaches from -1 to
        // 0.75: its bottom is at the feet. Keep this in step with FeetOf.
        constexpr std::string_view Body = R"("Rigidbody": {"walks": true, "constraints": "FreezeRotation"},
            "CapsuleCollider": {"center": [0, -0.125, 0], "radius": 0.3, "height": 1.75, "friction": 0})";
        return BuildAt(feet + Axis::Up, Body, "Player").AddComponent<Steering>();
    }

    static Vec3 FeetOf(const Steering& walker) { return walker.GetNode().Position() - Axis::Up; }
};

} // namespace underbunk
