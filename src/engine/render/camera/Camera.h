#pragma once

#include "engine/base/Ref.h"
#include "engine/render/Listed.h"
#include "engine/render/camera/View.h"

namespace underbunk {

/// Draws the world as seen along its node's +Z. Cameras draw by rising "order"; one with
/// "clearsDepthOnly" draws over those before it, as the held tool's does. Screen points are pixels
/// from the bottom left, and work without a window.
class Camera final : public Listed<Camera> {
public:
    /// The first to draw of the live cameras that clear the whole picture; absent when there is none.
    static Ref<Camera> Main();

    void Describe(Fields& fields) override;

    int Order() const { return _order; }
    bool ClearsDepthOnly() const { return _clearsDepthOnly; }
    View GetView() const;

    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 point) const;
    /// In both of these z is the distance before the camera along its axis, negative behind it.
    Vec3 ScreenToWorldPoint(Vec3 point) const;
    Vec3 WorldToScreenPoint(Vec3 position) const;

private:
    /// The width and height of the view, in metres at a distance of one.
    Vec2 Opening() const;

    float _fieldOfView = 62; ///< Vertical, in degrees.
    float _nearPlane = 0.05f;
    float _farPlane = 300;
    LayerMask _layers = LayerMask::All();
    int _order = 0;
    bool _clearsDepthOnly = false;
};

} // namespace underbunk
