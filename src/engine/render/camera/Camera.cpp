/*
 * Turns the camera's settings and its node's pose into a View for drawing, and converts between
 * screen pixels and world points. Both conversions rest on Opening, the size of the view at
 * distance 1, and undo each other for points off the camera's plane.
 */
#include "engine/render/camera/Camera.h"

#include "engine/base/Screen.h"
#include "engine/io/Fields.h"
#include "engine/scene/Node.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <cmath>

namespace underbunk {
namespace {

/// A window can shrink to nothing.
Vec2 UsableScreenSize() { return glm::max(Screen::Current().size, Vec2(1)); }

} // namespace

Ref<Camera> Camera::Main() {
    Camera* main = nullptr;
    for (Camera* camera : AllLive()) {
        // At equal order the first one found stays.
        if (!camera->_clearsDepthOnly && (!main || camera->_order < main->_order)) main = camera;
    }
    return main;
}

void Camera::Describe(Fields& fields) {
    fields.Optional("fieldOfView", _fieldOfView);
    fields.Optional("nearPlane", _nearPlane);
    fields.Optional("farPlane", _farPlane);
    fields.Optional("order", _order);
    fields.Optional("clearsDepthOnly", _clearsDepthOnly);
    fields.Optional("layers", _layers);
    LayerMask hiddenLayers;
    fields.Optional("hiddenLayers", hiddenLayers);
    // Taken off last, so a layer named in both lists is hidden.
    _layers.bits &= ~hiddenLayers.bits;
}

View Camera::GetView() const {
    const Vec2 size = UsableScreenSize();
    const Mat4 projection = glm::perspectiveLH_NO(glm::radians(_fieldOfView), size.x / size.y, _nearPlane, _farPlane);
    return {GetNode().GetPose(), projection, _layers};
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    const Vec3 direction = ScreenToWorldPoint({point, 1}) - GetNode().Position();
    return {ScreenToWorldPoint({point, _nearPlane}), glm::normalize(direction)};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    // Moves the middle of the screen to 0, so the edges lie half an opening away. On a screen 1600
    // wide, x = 1200 gives a quarter of the opening's width.
    const Vec2 slope = (Vec2(point) / UsableScreenSize() - 0.5f) * Opening();
    return GetNode().Position() + GetNode().Rotation() * (Vec3(slope, 1) * point.z);
}

Vec3 Camera::WorldToScreenPoint(Vec3 position) const {
    const Vec3 local = glm::inverse(GetNode().Rotation()) * (position - GetNode().Position());
    // A point in the camera's own plane has no slope; it gets the middle of the screen instead of
    // a division by zero.
    const Vec2 slope = local.z == 0 ? Vec2() : Vec2(local) / local.z;
    return {(slope / Opening() + 0.5f) * UsableScreenSize(), local.z};
}

Vec2 Camera::Opening() const {
    const Vec2 size = UsableScreenSize();
    return size / size.y * 2.0f * std::tan(glm::radians(_fieldOfView) / 2);
}

} // namespace underbunk
