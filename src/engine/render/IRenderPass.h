#pragma once

#include "engine/base/Math.h"
#include "engine/render/camera/View.h"

namespace underbunk {

namespace gl {
class Texture;
} // namespace gl

/// The depth of a world picture that has been stretched over a larger screen.
struct StretchedDepth {
    const gl::Texture* texture;
    Vec2 texelsPerPixel;
};

/// Drawing that the renderer does not know of. Colours are written as they are shown (sRGB). Each
/// call begins with blending by straight alpha on, and culling and scissor off; it may leave any state.
class IRenderPass {
public:
    virtual ~IRenderPass() = default;

    /// Once for each camera, after its meshes. Depth is tested and not written.
    virtual void DrawInWorld(const View& /*view*/) {}
    /// Takes its place where the world is drawn smaller than the screen: this draws on the screen itself,
    /// and so stays sharp, but has to test against the depth in its shader.
    virtual void DrawOverWorld(const View& /*view*/, const StretchedDepth& /*depth*/) {}
    /// Over the finished picture, at the screen's resolution and without depth.
    virtual void DrawOverlay(Vec2 /*screenSize*/) {}
};

} // namespace underbunk
