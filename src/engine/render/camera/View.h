#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Layers.h"

#include <array>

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

private:
    Pose _eye;
    Mat4 _viewProjection;
    LayerMask _layers;
    std::array<Vec4, 6> _planes;
};

} // namespace underbunk
