#pragma once

#include "engine/gui/layout/Layout.h"

#include <vector>

namespace underbunk {

class Camera;

/// The root of an interface that fills the screen. It is at least 1280 by 720 canvas units, and
/// wider or taller where the screen is.
class Canvas final : public Component {
public:
    static constexpr Vec2 ReferenceSize{1280, 720};

    /// The enabled canvases, back to front.
    static std::vector<Ref<Canvas>> All();
    /// Pixels a canvas unit.
    static float ScaleFactor();

    void Describe(Fields& fields) override;

    /// A canvas that has a camera shows only while that camera is enabled.
    void SetCamera(Ref<Camera> camera) { _camera = camera; }
    Ref<Camera> GetCamera() const { return _camera; }

    Placement RootPlacement() const;
    /// All nodes that catch a finger at the point, front to back: those with a pointer handler, and
    /// those with a graphic that blocks rays.
    std::vector<Ref<Node>> Raycast(Vec2 screenPoint) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    int _sortOrder = 0;
    Ref<Camera> _camera;
};

} // namespace underbunk
