#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace underbunk {

class ISurface;
struct RoundedBox;

/// A shape that rays hit and bodies rest on, for as long as it is active and enabled. It follows its
/// node at once when that moves, turns or is scaled; scaled to nothing, it meets nothing.
class Collider : public Component {
public:
    void Describe(Fields& fields) override;

    /// A trigger stops nothing and reports what enters it: see ITriggerListener.
    bool IsTrigger() const { return _isTrigger; }
    /// A trigger meets only the colliders of a Rigidbody, unless it asks for all others too.
    bool MeetsPlainColliders() const { return _meetsPlainColliders; }
    float Friction() const { return _friction; }

    /// Also known while the collider is switched off.
    Bounds WorldBounds() const;
    /// The shape in world space; for a surface, the box round it.
    virtual RoundedBox WorldShape() const = 0;
    /// Null unless the shape is made of triangles.
    virtual const ISurface* Surface() const { return nullptr; }

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// To be called when the shape has changed while the node has not.
    void Reshape();

private:
    bool _isTrigger = false;
    bool _meetsPlainColliders = false;
    float _friction = 0.6f;
};

class BoxCollider final : public Collider {
public:
    void Describe(Fields& fields) override;
    RoundedBox WorldShape() const override;

private:
    Vec3 _center;
    Vec3 _size{1};
};

/// Stays round: the largest axis of the node's scale counts.
class SphereCollider final : public Collider {
public:
    void Describe(Fields& fields) override;
    RoundedBox WorldShape() const override;

private:
    Vec3 _center;
    float _radius = 0.5f;
};

/// Lies along the node's up axis. Its height includes both caps.
class CapsuleCollider final : public Collider {
public:
    void Describe(Fields& fields) override;
    RoundedBox WorldShape() const override;

private:
    Vec3 _center;
    float _radius = 0.5f;
    float _height = 2;
};

} // namespace underbunk
