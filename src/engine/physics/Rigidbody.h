#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

#include <cstdint>

namespace underbunk {

class Collider;

enum class RigidbodyConstraints : std::uint8_t { None, FreezeRotation, FreezeAll };

/// Lets gravity and contacts move a node, in the shape of the first solid collider on or under it.
/// However fast it flies, it passes through nothing. Setting the node's position or rotation teleports it.
/// Switched off, it loses its velocity and its colliders simply follow the node.
class Rigidbody final : public Component {
public:
    struct Properties {
        float mass = 1;
        float drag = 0; ///< The share of its velocity that it loses in a second.
        float angularDrag = 0.05f;
        RigidbodyConstraints constraints = RigidbodyConstraints::None;
        /// Shows the node between its last two steps, so that it moves smoothly at any frame rate.
        bool interpolate = true;
        /// For a capsule that is steered by its velocity. While just its rotation is frozen it has no
        /// friction, follows the ground up to 60 degrees and over low steps, stands still on slopes,
        /// and is never shoved by other bodies.
        bool walks = false;
        /// Layers that it passes through.
        LayerMask ignoredLayers;
    };

    /// The fields are those of Properties.
    void Describe(Fields& fields) override;
    const Properties& GetProperties() const { return _properties; }

    Vec3 Velocity() const { return _velocity; }
    void SetVelocity(Vec3 velocity);
    /// Radians a second about the world's axes. Nothing sets it spinning faster than 10.
    void SetAngularVelocity(Vec3 velocity);

    RigidbodyConstraints Constraints() const { return _properties.constraints; }
    /// What is frozen stops at once.
    void SetConstraints(RigidbodyConstraints constraints);
    void SetInterpolation(bool interpolate) { _properties.interpolate = interpolate; }

    bool IsWalking() const;

    /// Turns body and node at once, and leaves their smooth movement undisturbed.
    void MoveRotation(Quat rotation);

    /// Acts for the length of one fixed step. Points are in world space.
    void AddForceAtPosition(Vec3 force, Vec3 point);
    void AddImpulse(Vec3 impulse);
    void AddImpulseAtPosition(Vec3 impulse, Vec3 point);
    /// Fades to nothing at the radius. The blast seems to come from upwardsModifier metres further down.
    void AddExplosionImpulse(float impulse, Vec3 center, float radius, float upwardsModifier);

private:
    friend class Dynamics;
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;

    /// Null while it has no solid collider of any size: then it stays where it is.
    Collider* Shape();
    /// Takes on a position or rotation that someone else has given the node.
    void FollowNode();
    void Show(const Pose& pose);

    /// Puts the node where the body really is, and lets drag act.
    void BeginStep();
    /// Moves the body as its shape has moved.
    void EndStep(const Pose& shapeBefore, const Pose& shapeAfter);
    void Interpolate(float fraction);

    Properties _properties;
    Ref<Collider> _shape;
    Vec3 _velocity;
    Vec3 _angularVelocity;
    Pose _pose;
    Pose _previousPose;
    Pose _shownPose;
    bool _isGrounded = false;
    bool _wasDisturbed = false; ///< Wakes a body that has come to rest.
};

} // namespace underbunk
