#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/physics/Collider.h"

namespace underbunk {

/// For a component on a trigger's node, or else the nearest above it. It is told after each fixed
/// step, and the triggers of one node count as one volume. Teleporting counts like walking, and switching
/// either collider off and on like leaving and entering; only one that is destroyed leaves without a word.
class ITriggerListener {
public:
    virtual ~ITriggerListener() = default;

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// Every step after the one of entering.
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
};

struct Collision {
    Ref<Collider> collider; ///< What the body touches.
    Vec3 point;             ///< The first point of contact.
};

/// For a component on the node of a Rigidbody that does not walk. It is told after each fixed step,
/// also while the body is frozen.
class ICollisionListener {
public:
    virtual ~ICollisionListener() = default;

    /// A body that lands on two colliders at once hears of both.
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
};

} // namespace underbunk
