#pragma once

#include "engine/render/IRenderPass.h"

#include <memory>

namespace underbunk {

/// Draws the world's canvases for each camera, and the screen's over the finished picture. As state of
/// the Engine it joins the renderer on its first use.
class InterfacePass final : public IRenderPass {
public:
    InterfacePass();
    ~InterfacePass() override;
    InterfacePass(const InterfacePass&) = delete;
    InterfacePass& operator=(const InterfacePass&) = delete;

    void DrawInWorld(const View& view) override { DrawWorldCanvases(view, nullptr); }
    void DrawOverWorld(const View& view, const StretchedDepth& depth) override { DrawWorldCanvases(view, &depth); }
    void DrawOverlay(Vec2 screenSize) override;

private:
    class Resources;

    void DrawWorldCanvases(const View& view, const StretchedDepth* depth);
    Resources& GetResources();

    std::unique_ptr<Resources> _resources; ///< Made by the first frame that is drawn.
};

} // namespace underbunk
