#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Layers.h"

#include <array>
#include <optional>

namespace underbunk {

/// What a camera sees in one frame.
class View {
public:
    View(const Pose& eye, const Mat4& projection, LayerMask layers);

    const Pose& Eye() const { return _eye; }
    /// From the world to OpenGL's clip space.
    const Mat4& ViewProjection() const { return _viewProjection; }
    LayerMask Layers() const { return _layers; }

    /// False only for a box that lies wholly outside.
    bool MaySee(const Bounds& bounds) const;
    bool Shows(int layer, const Bounds& bounds) const { return _layers.Contains(layer) && MaySee(bounds); }

    /// What of this view falls within the rectangle that the box takes up in the picture. Absent when
    /// that is nothing.
    std::optional<View> Through(const Bounds& opening) const;

private:
    void FitPlanes();

    Pose _eye;
    Mat4 _viewProjection;
    LayerMask _layers;
    Vec2 _windowMin{-1}; ///< The part of the picture that counts, which runs from -1 to 1.
    Vec2 _windowMax{1};
    std::array<Vec4, 6> _planes;
};

} // namespace underbunk
