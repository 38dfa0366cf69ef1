#pragma once

#include "engine/render/IRenderPass.h"
#include "engine/render/Quality.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/drawing/ViewPainter.h"
#include "engine/render/gl/RenderTarget.h"

#include <optional>
#include <vector>

namespace underbunk {

/// Draws a whole frame: the cameras into a picture of the quality level's size, that onto the screen,
/// and the overlays over it.
class FramePainter {
public:
    void Paint(glm::ivec2 screenSize, const std::vector<IRenderPass*>& passes);

private:
    void FitTargets(glm::ivec2 screenSize, const QualityLevel& quality);
    void MakePicture(glm::ivec2 size, bool keepsDepth);
    void PaintCamera(const Camera& camera, const std::vector<IRenderPass*>& passes);
    void Present(glm::ivec2 screenSize) const;
    void PaintOverWorld(const Camera& camera, glm::ivec2 screenSize, const std::vector<IRenderPass*>& passes) const;

    ViewPainter _views;
    std::optional<gl::Texture> _depth; ///< Only while the picture is stretched and not multisampled.
    std::optional<gl::RenderTarget> _picture;
    std::optional<gl::RenderTarget> _resolved; ///< Only while the picture is multisampled.
    std::optional<ShadowMap> _shadows;
    int _samples = 0;
};

} // namespace underbunk
