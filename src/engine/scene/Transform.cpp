/*
 * Keeps a local pose as the truth and a world pose as a cache. Setters store local values and mark
 * this and its dependents stale; reading a stale world value recomputes it, bases first. World
 * setters convert into the base's space and go through the local ones.
 */
#include "engine/scene/Transform.h"

#include <utility>

namespace underbunk {
namespace {

// (6, 4, 2) by (2, 0, 1) with a fallback of 0 gives (3, 0, 2).
Vec3 DivideByScale(Vec3 value, Vec3 scale, Vec3 whereScaleIsZero) {
    for (int axis = 0; axis < 3; ++axis) {
        value[axis] = scale[axis] == 0 ? whereScaleIsZero[axis] : value[axis] / scale[axis];
    }
    return value;
}

} // namespace

void Transform::SetLocalPosition(Vec3 position) {
    // std::exchange hands back the old value, so setting an equal one leaves caches and versions
    // alone.
    if (std::exchange(_localPosition, position) != position) MarkStale();
}

void Transform::SetLocalRotation(Quat rotation) {
    if (std::exchange(_localRotation, rotation) != rotation) MarkStale();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (std::exchange(_localScale, scale) != scale) MarkStale();
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(_base ? _base->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    SetLocalRotation(glm::normalize(_base ? glm::inverse(_base->Rotation()) * rotation : rotation));
}

void Transform::SetPose(const Pose& pose) {
    SetPosition(pose.position);
    SetRotation(pose.rotation);
}

Vec3 Transform::InverseTransformPoint(Vec3 worldPoint) const {
    const Vec3 inBase = _base ? _base->InverseTransformPoint(worldPoint) : worldPoint;
    // Undoes the local steps in reverse: position, rotation, scale.
    return DivideByScale(glm::inverse(_localRotation) * (inBase - _localPosition), _localScale, Vec3(0));
}

void Transform::Rebase(Transform* base, bool keepWorldPose) {
    // Read before _base changes, as pose and scale are worked out through the old one.
    const Pose pose = keepWorldPose ? GetPose() : Pose();
    const Vec3 scale = keepWorldPose ? Scale() : Vec3();
    if (_base) std::erase(_base->_dependents, this);
    _base = base;
    if (_base) _base->_dependents.push_back(this);
    MarkStale();
    if (!keepWorldPose) return;
    SetPose(pose);
    SetLocalScale(_base ? DivideByScale(scale, _base->Scale(), _localScale) : scale);
}

void Transform::RefreshWorld() const {
    Mat4 local = glm::mat4_cast(_localRotation);
    for (int axis = 0; axis < 3; ++axis) local[axis] *= _localScale[axis];
    local[3] = Vec4(_localPosition, 1);

    // Asking the base refreshes it first, so no fresh transform hangs under a stale one;
    // MarkStale's early return rests on that.
    _world.matrix = _base ? _base->WorldMatrix() * local : local;
    _world.rotation = _base ? _base->Rotation() * _localRotation : _localRotation;
    _world.scale = _base ? _base->Scale() * _localScale : _localScale;
    ++_world.version;
    _world.isStale = false;
}

void Transform::MarkStale() {
    // Whatever hangs under a stale transform is stale already.
    if (std::exchange(_world.isStale, true)) return;
    for (Transform* dependent : _dependents) dependent->MarkStale();
}

} // namespace underbunk
