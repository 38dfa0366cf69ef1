/*
 * Paints a frame in the Drawing phase and reads it back on request. The switch and the passes live
 * in DrawingSystem, which is state of the Engine, so the functions here only reach into that.
 * Passes are kept as bare pointers and must outlive their use.
 */
#include "engine/render/Renderer.h"

#include "engine/base/Application.h"
#include "engine/base/Screen.h"
#include "engine/io/Content.h"
#include "engine/render/drawing/FramePainter.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace underbunk {
namespace {

glm::ivec2 ScreenPixels() { return glm::max(Screen::Current().size, Vec2(1)); }

struct DrawingSystem final : System {
    void Step(Phase phase) override {
        if (phase != Phase::Drawing || !isDrawing || hasBadContent) return;
        // Cleared before painting, so the counts cover one frame; while drawing is off they keep
        // the last one's.
        Engine::State<DrawCounts>() = {};
        try {
            Engine::State<FramePainter>().Paint(ScreenPixels(), passes);
        } catch (const ContentError& failure) {
            // Nothing resets this, so a failure is reported once and no later frame is painted,
            // even after SetDrawing(true).
            hasBadContent = true;
            Application::Current().Fail(failure.what());
        }
    }

    bool isDrawing = false;
    bool hasBadContent = false;
    std::vector<IRenderPass*> passes;
};

} // namespace

void Renderer::SetDrawing(bool isDrawing) { Engine::State<DrawingSystem>().isDrawing = isDrawing; }

bool Renderer::IsDrawing() { return Engine::State<DrawingSystem>().isDrawing; }

void Renderer::AddPass(IRenderPass& pass) { Engine::State<DrawingSystem>().passes.push_back(&pass); }

Bitmap Renderer::ReadFrame() {
    const glm::ivec2 size = ScreenPixels();
    Bitmap frame(size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, frame.pixels.data());

    // OpenGL's rows run upwards, and its alpha is whatever the blending left.
    const auto row = [&](int y) { return frame.pixels.begin() + std::ptrdiff_t{4} * size.x * y; };
    // Swaps the outer rows inwards: of 5 rows, 0 trades with 4 and 1 with 3, while row 2 stays.
    for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
    for (std::size_t alpha = 3; alpha < frame.pixels.size(); alpha += 4) frame.pixels[alpha] = 255;
    return frame;
}

DrawCounts Renderer::LastFrameCounts() { return Engine::State<DrawCounts>(); }

} // namespace underbunk
