#pragma once

#include "engine/base/Math.h"
#include "engine/render/camera/View.h"

namespace underbunk {

/// Drawing that the renderer does not know of. Colours are written as they are shown (sRGB). Each
/// call begins with blending by straight alpha on, and culling and scissor off; it may leave any state.
class IRenderPass {
public:
    virtual ~IRenderPass() = default;

    /// Once for each camera, after its meshes. Depth is tested and not written.
    virtual void DrawInWorld(const View& /*view*/) {}
    /// Over the finished picture, at the screen's resolution and without depth.
    virtual void DrawOverlay(Vec2 /*screenSize*/) {}
};

} // namespace underbunk
