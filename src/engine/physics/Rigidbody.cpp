/*
 * Keeps a body's velocities and its true pose, and brings that pose and the node's into step. A
 * fixed step runs between BeginStep and EndStep; Interpolate then shows the node somewhere between
 * the last two poses. The pose last shown is remembered, so FollowNode can tell a move by other
 * code from the body's own. Velocity changes go through the setters, which apply constraints and
 * the limit on spin, except for drag and the reset on disabling.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/base/Time.h"
#include "engine/io/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/physics/shapes/RoundedBox.h"
#include "engine/physics/simulation/PhysicsWorld.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace underbunk {
namespace {

/// Radians a second.
constexpr float FastestSpin = 10;

bool GivesShape(const Ref<Collider>& collider) {
    return collider && collider->IsActiveAndEnabled() && !collider->IsTrigger() && !collider->WorldShape().IsEmpty();
}

// Drag times step of 0.1 keeps 0.9 of the speed. Above 1 the body stops, where a negative factor
// would throw it back.
float LeftAfterDrag(float drag) { return std::max(1 - drag * Time::FixedDeltaTime, 0.0f); }

} // namespace

void Rigidbody::Describe(Fields& fields) {
    fields.Optional("mass", _properties.mass);
    fields.Optional("drag", _properties.drag);
    fields.Optional("angularDrag", _properties.angularDrag);
    fields.Optional("constraints", _properties.constraints);
    fields.Optional("interpolate", _properties.interpolate);
    fields.Optional("walks", _properties.walks);
    fields.Optional("ignoredLayers", _properties.ignoredLayers);
    if (_properties.mass <= 0) fields.Fail("\"mass\" must be above 0");
}

void Rigidbody::SetVelocity(Vec3 velocity) {
    // Only FreezeAll stops movement, whereas any constraint at all stops spin.
    _velocity = Constraints() == RigidbodyConstraints::FreezeAll ? Vec3() : velocity;
    _wasDisturbed = true;
}

void Rigidbody::SetAngularVelocity(Vec3 velocity) {
    if (const float speed = glm::length(velocity); speed > FastestSpin) velocity *= FastestSpin / speed;
    _angularVelocity = Constraints() == RigidbodyConstraints::None ? velocity : Vec3();
    _wasDisturbed = true;
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    _properties.constraints = constraints;
    // Passing the present values through the setters drops what the new constraints forbid.
    SetVelocity(_velocity);
    SetAngularVelocity(_angularVelocity);
}

void Rigidbody::MoveRotation(Quat rotation) {
    GetNode().SetRotation(rotation);
    // Taken over at once, as both previous and current rotation, so the turn is not interpolated.
    FollowNode();
}

void Rigidbody::AddForceAtPosition(Vec3 force, Vec3 point) {
    // A force acts for one fixed step, so a lasting push needs a call in each.
    AddImpulseAtPosition(force * Time::FixedDeltaTime, point);
}

void Rigidbody::AddImpulse(Vec3 impulse) { SetVelocity(_velocity + impulse / _properties.mass); }

void Rigidbody::AddImpulseAtPosition(Vec3 impulse, Vec3 point) {
    AddImpulse(impulse);
    // Without a shape there is no inertia, and the body is pushed but not spun.
    if (!Shape()) return;
    const RoundedBox shape = _shape->WorldShape();
    // Inertia is given along the shape's own axes, so the twist is turned into them, divided axis
    // by axis and turned back.
    const Vec3 twist = glm::conjugate(shape.pose.rotation) * glm::cross(point - shape.pose.position, impulse);
    SetAngularVelocity(_angularVelocity + shape.pose.rotation * (twist / shape.Inertia(_properties.mass)));
}

void Rigidbody::AddExplosionImpulse(float impulse, Vec3 center, float radius, float upwardsModifier) {
    // A blast pushes the whole near side, which spins a thing less than a push on its very edge.
    constexpr float Leverage = 0.25f;
    const Bounds bounds = Shape() ? _shape->WorldBounds() : Bounds{GetNode().Position()};
    const Vec3 nearSide = glm::clamp(center, bounds.Min(), bounds.Max());
    // Fades with the distance to the near side: 2 away at radius 8 leaves 0.75. A centre inside
    // the bounds gives full strength, as does a radius of 0.
    const float strength = radius > 0 ? std::max(1 - glm::distance(center, nearSide) / radius, 0.0f) : 1;
    const Vec3 away = bounds.center - center + Axis::Up * upwardsModifier;
    // A blast right in the middle has no direction to push in, so it lifts.
    const Vec3 direction = IsZero(away) ? Axis::Up : glm::normalize(away);
    AddImpulseAtPosition(direction * (impulse * strength), glm::mix(bounds.center, nearSide, Leverage));
}

void Rigidbody::OnEnable() {
    // With the three poses equal, nothing glides in from where the body was before it was switched
    // off.
    _pose = _previousPose = _shownPose = GetNode().GetPose();
    _isGrounded = false;
    _wasDisturbed = true;
    PhysicsWorld::Current().Add(*this);
}

void Rigidbody::OnDisable() {
    _velocity = _angularVelocity = {};
    PhysicsWorld::Current().Remove(*this);
}

// FreezeAll suspends walking, and so does lifting the constraints altogether.
bool Rigidbody::IsWalking() const { return _properties.walks && Constraints() == RigidbodyConstraints::FreezeRotation; }

Collider* Rigidbody::Shape() {
    // The collider once chosen is kept for as long as it serves, even if an earlier one is
    // switched on meanwhile. Otherwise the first that serves, on the node or below it, is taken;
    // null if there is none.
    if (GivesShape(_shape)) return _shape.Get();
    const std::vector<Ref<Collider>> colliders = GetNode().GetComponentsInChildren<Collider>();
    const auto first = std::ranges::find_if(colliders, GivesShape);
    _shape = first == colliders.end() ? nullptr : *first;
    return _shape.Get();
}

// Compares with the shown pose and not the true one, since an interpolated node is rightly away
// from the latter. Position and rotation are taken over separately, so turning a node leaves its
// movement smooth. Setting the previous pose as well makes the change a jump.
void Rigidbody::FollowNode() {
    const Pose pose = GetNode().GetPose();
    if (pose.position != _shownPose.position) {
        _pose.position = _previousPose.position = pose.position;
        _isGrounded = false;
        _wasDisturbed = true;
    }
    if (pose.rotation != _shownPose.rotation) {
        _pose.rotation = _previousPose.rotation = pose.rotation;
        _wasDisturbed = true;
    }
    _shownPose = pose;
}

void Rigidbody::Show(const Pose& pose) {
    if (pose.position != _shownPose.position) GetNode().SetPosition(pose.position);
    if (pose.rotation != _shownPose.rotation) GetNode().SetRotation(pose.rotation);
    // Read back because the node may round; otherwise FollowNode would mistake the difference for
    // a move by other code.
    _shownPose = GetNode().GetPose();
}

void Rigidbody::BeginStep() {
    // Must come before Show, which would overwrite a move made by other code. Show then takes the
    // node from its interpolated pose back to the true one.
    FollowNode();
    Show(_pose);
    _previousPose = _pose;
    _velocity *= LeftAfterDrag(_properties.drag);
    _angularVelocity *= LeftAfterDrag(_properties.angularDrag);
}

void Rigidbody::EndStep(const Pose& shapeBefore, const Pose& shapeAfter) {
    if (Constraints() == RigidbodyConstraints::None) {
        // The step moves the shape, whose centre may lie away from the node, so the node is swung
        // round it. A node 1 to the left of a shape that makes half a turn about the up axis ends
        // 1 to its right.
        const Quat turn = shapeAfter.rotation * glm::conjugate(shapeBefore.rotation);
        _pose = {shapeAfter.position + turn * (_pose.position - shapeBefore.position),
                 glm::normalize(turn * _pose.rotation)};
    } else {
        // Rotation is left untouched here, so it gathers no rounding errors.
        _pose.position += shapeAfter.position - shapeBefore.position;
    }
    Show(_pose);
}

void Rigidbody::Interpolate(float fraction) {
    FollowNode();
    // The node then stays where EndStep put it, but moves by other code have still been noticed.
    if (!_properties.interpolate) return;
    const bool hasTurned = _previousPose.rotation != _pose.rotation;
    // From 1 to 2 at a fraction of 0.25 shows 1.25. An unchanged rotation skips Slerp, whose
    // rounding could make Show write to a node that has not turned.
    Show({_previousPose.position + (_pose.position - _previousPose.position) * fraction,
          hasTurned ? Slerp(_previousPose.rotation, _pose.rotation, fraction) : _pose.rotation});
}

} // namespace underbunk
