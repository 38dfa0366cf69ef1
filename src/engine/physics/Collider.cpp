/*
 * Registers colliders with the physics world while they are enabled and describes their shapes to
 * it. Box, sphere and capsule all become a RoundedBox: a core given by half sizes, with a radius
 * round it. WorldShape works from the node's present transform on each call and stores nothing.
 */
#include "engine/physics/Collider.h"

#include "engine/io/Fields.h"
#include "engine/physics/shapes/RoundedBox.h"
#include "engine/physics/simulation/PhysicsWorld.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace underbunk {
namespace {

// The pose carries no scale, so each WorldShape applies it to its own sizes.
Pose PoseOfCenter(const Node& node, Vec3 center) { return {node.TransformPoint(center), node.Rotation()}; }

} // namespace

void Collider::Describe(Fields& fields) {
    fields.Optional("isTrigger", _isTrigger);
    fields.Optional("meetsPlainColliders", _meetsPlainColliders);
    fields.Optional("friction", _friction);
}

Bounds Collider::WorldBounds() const { return WorldShape().WorldBounds(); }

void Collider::OnEnable() { PhysicsWorld::Current().colliders.Add(*this); }

void Collider::OnDisable() { PhysicsWorld::Current().colliders.Remove(*this); }

void Collider::Reshape() { PhysicsWorld::Current().colliders.Reshape(*this); }

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("center", _center);
    fields.Optional("size", _size);
}

RoundedBox BoxCollider::WorldShape() const {
    // A mirrored node has negative scale, and half sizes must not: size 2 at scale -3 gives 3.
    return {PoseOfCenter(GetNode(), _center), glm::abs(_size * GetNode().Scale()) * 0.5f};
}

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("center", _center);
    fields.Optional("radius", _radius);
}

RoundedBox SphereCollider::WorldShape() const {
    const Vec3 scale = glm::abs(GetNode().Scale());
    // The core is a mere point. Scale (1, -3, 2) turns a radius of 0.5 into 1.5.
    return {PoseOfCenter(GetNode(), _center), {}, _radius * std::max({scale.x, scale.y, scale.z})};
}

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("center", _center);
    fields.Optional("radius", _radius);
    fields.Optional("height", _height);
}

RoundedBox CapsuleCollider::WorldShape() const {
    const Vec3 scale = glm::abs(GetNode().Scale());
    const float radius = _radius * std::max(scale.x, scale.z);
    // Half the height less one cap leaves the core: height 2 and radius 0.5 give 0.5 either way. A
    // capsule lower than its caps becomes a sphere.
    return {PoseOfCenter(GetNode(), _center), {0, std::max(_height * scale.y / 2 - radius, 0.0f), 0}, radius};
}

} // namespace underbunk
