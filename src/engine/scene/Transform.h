#pragma once

#include "engine/base/Math.h"
#include "engine/base/Object.h"

#include <cstdint>
#include <vector>

namespace underbunk {

/// The half of a Node that says where it is. Accessors without "Local" are in world space.
class Transform : public Object {
public:
    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalEulerAngles() const { return ToEuler(_localRotation); }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return World().matrix[3]; }
    Quat Rotation() const { return World().rotation; }
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    /// The product of the local scales; exact unless a turned node has an unevenly scaled parent.
    Vec3 Scale() const { return World().scale; }
    Pose GetPose() const { return {Position(), Rotation()}; }
    const Mat4& WorldMatrix() const { return World().matrix; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPose(const Pose& pose);

    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }

    Vec3 TransformPoint(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
    /// An axis that is scaled to nothing gives 0.
    Vec3 InverseTransformPoint(Vec3 worldPoint) const;

    /// Differs from its earlier values once this or a parent has moved, turned or been scaled.
    std::uint32_t PoseVersion() const { return World().version; }

protected:
    /// Hangs this under another transform, or under none.
    void Rebase(Transform* base, bool keepWorldPose);

private:
    struct WorldPose {
        Mat4 matrix;
        Quat rotation;
        Vec3 scale{1};
        std::uint32_t version = 0;
        bool isStale = true;
    };

    const WorldPose& World() const {
        if (_world.isStale) RefreshWorld();
        return _world;
    }
    void RefreshWorld() const;
    void MarkStale();

    Transform* _base = nullptr;
    std::vector<Transform*> _dependents;
    Vec3 _localPosition;
    Quat _localRotation;
    Vec3 _localScale{1};
    mutable WorldPose _world;
};

} // namespace underbunk
