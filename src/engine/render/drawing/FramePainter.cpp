/*
 * Paints a frame in a fixed order: targets, cameras, the copy to the screen, then passes.
 * PaintCamera draws opaque batches, sky, translucent batches and outlines into the picture.
 * Whether _depth exists decides where passes draw their part of the world: without it inside
 * PaintCamera, with it in PaintOverWorld, on the screen after the copy.
 */
#include "engine/render/drawing/FramePainter.h"

#include "engine/render/drawing/OutlinePainter.h"

#include <algorithm>

namespace underbunk {
namespace {

enum class Stage : std::uint8_t { Opaque, Translucent, WorldPass, Overlay };

void SetCapability(GLenum capability, bool isOn) { isOn ? glEnable(capability) : glDisable(capability); }

// Sets every switch listed here on each call, so that a stage doesn't inherit them from the pass
// before it.
void EnterStage(Stage stage) {
    SetCapability(GL_BLEND, stage != Stage::Opaque);
    SetCapability(GL_CULL_FACE, stage == Stage::Opaque || stage == Stage::Translucent);
    SetCapability(GL_DEPTH_TEST, stage != Stage::Overlay);
    glDisable(GL_SCISSOR_TEST);
    // The mask holds for glClear too, so depth can be cleared only in the opaque stage.
    glDepthMask(stage == Stage::Opaque);
    glDepthFunc(GL_LEQUAL);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

/// A camera that draws over the world gets the nearest sliver of depth. Clearing would do as well, but
/// the world's depth is still needed afterwards.
void UseDepthRangeOf(const Camera& camera) {
    constexpr float Sliver = 0.02f;
    glDepthRangef(0, camera.ClearsDepthOnly() ? Sliver : 1);
}

std::vector<Camera*> CamerasInOrder() {
    std::vector<Camera*> cameras = Camera::AllLive();
    // A camera that only clears depth and has no layers would add nothing. Without layers, one
    // that clears more still paints its sky.
    std::erase_if(cameras, [](const Camera* camera) {
        return camera->ClearsDepthOnly() && camera->GetView().Layers().bits == 0;
    });
    std::ranges::sort(cameras, {}, &Camera::Order);
    return cameras;
}

/// No wall hides what a camera draws over the others.
const FloorPlan* FloorPlanFor(const Camera& camera) {
    return camera.ClearsDepthOnly() || FloorPlan::AllLive().empty() ? nullptr : FloorPlan::AllLive().front();
}

} // namespace

void FramePainter::Paint(glm::ivec2 screenSize, const std::vector<IRenderPass*>& passes) {
    _views.Programs().WarmUp();
    FitTargets(screenSize, Quality::Current());
    _picture->Bind();
    EnterStage(Stage::Opaque);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    const std::vector<Camera*> cameras = CamerasInOrder();
    for (const Camera* camera : cameras) PaintCamera(*camera, passes);

    Present(screenSize);
    if (_depth) {
        for (const Camera* camera : cameras) PaintOverWorld(*camera, screenSize, passes);
    }
    for (IRenderPass* pass : passes) {
        // Entered anew for each pass, since the one before may have changed the state.
        EnterStage(Stage::Overlay);
        pass->DrawOverlay(screenSize);
    }
}

void FramePainter::FitTargets(glm::ivec2 screenSize, const QualityLevel& quality) {
    const Vec2 full = screenSize;
    // The smaller limit wins: at a resolutionScale of 1 and a maxHeight of 1080, a screen of 2560
    // by 1440 gets 0.75, a picture of 1920 by 1080.
    const float scale = std::min(quality.resolutionScale, static_cast<float>(quality.maxHeight) / full.y);
    const glm::ivec2 size = glm::ceil(full * scale);
    // A picture of the screen's own size gains nothing from passes drawn later, so its depth isn't
    // kept.
    const bool keepsDepth = size != screenSize && quality.samples == 0;
    if (!_picture || _picture->Size() != size || _samples != quality.samples || _depth.has_value() != keepsDepth) {
        _samples = quality.samples;
        MakePicture(size, keepsDepth);
    }
    if (quality.shadowMapSize == 0) {
        _shadows.reset();
    } else if (!_shadows || _shadows->Size() != quality.shadowMapSize) {
        _shadows.emplace(quality.shadowMapSize);
    }
}

void FramePainter::MakePicture(glm::ivec2 size, bool keepsDepth) {
    // Both are dropped first because their presence steers the rest of the frame: Present resolves
    // when _resolved is there, and Paint calls PaintOverWorld when _depth is.
    _resolved.reset();
    _depth.reset();
    if (_samples > 0) _resolved.emplace(size, 0);
    if (!keepsDepth) {
        _picture.emplace(size, _samples);
        return;
    }
    _picture.emplace(size, GL_RGBA8, _depth.emplace(size.x, size.y, GL_DEPTH24_STENCIL8));
    // A depth that is filtered reads as zero.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

void FramePainter::PaintCamera(const Camera& camera, const std::vector<IRenderPass*>& passes) {
    const View view = camera.GetView();
    const Illumination lights(view.Eye().position);
    const std::vector<Batch> batches = _views.Gather(view, FloorPlanFor(camera));
    // The list comes with translucent batches last, so the first of them splits it in two. With
    // none, the second half is empty.
    const auto firstTranslucent = std::ranges::find_if(batches, &Batch::IsTranslucent);
    ShadowMap* shadows = _shadows && !camera.ClearsDepthOnly() ? &*_shadows : nullptr;
    const auto paint = [&](const Batch& batch) { _views.Paint(batch, view, lights, shadows); };

    EnterStage(Stage::Opaque);
    // The shadow map below is drawn with this range too. It gets the full one, as a camera limited
    // to the sliver has no shadows.
    UseDepthRangeOf(camera);
    if (shadows) shadows->Draw(view.Eye(), view.Layers(), lights.SunDirection(), _views.Programs());
    // Drawing the shadow map binds its own target, so the picture has to be bound after it.
    _picture->Bind();
    if (!camera.ClearsDepthOnly()) glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    std::for_each(batches.begin(), firstTranslucent, paint);
    // The sky must be there before the translucent batches, which blend with what lies behind
    // them.
    if (!camera.ClearsDepthOnly()) _views.PaintSky(view);

    EnterStage(Stage::Translucent);
    std::for_each(firstTranslucent, batches.end(), paint);
    PaintOutlines(view, _picture->Size(), _views.Programs());
    // The passes draw later, at the screen's resolution, and read this depth to find what hides
    // them.
    if (_depth) return;
    for (IRenderPass* pass : passes) {
        EnterStage(Stage::WorldPass);
        pass->DrawInWorld(view);
    }
}

void FramePainter::Present(glm::ivec2 screenSize) const {
    EnterStage(Stage::Opaque);
    // OpenGL ES resolves samples only between areas of equal size, so the stretching needs a
    // second copy.
    if (_resolved) _picture->CopyTo(*_resolved);
    (_resolved ? *_resolved : *_picture).CopyToScreen(screenSize);
}

void FramePainter::PaintOverWorld(const Camera& camera, glm::ivec2 screenSize,
                                  const std::vector<IRenderPass*>& passes) const {
    // Needs _depth, or value() throws. The ratio leads from screen pixels to the picture's: 960
    // across a screen of 1920 gives 0.5.
    const StretchedDepth depth{&_depth.value(), Vec2(_picture->Size()) / Vec2(screenSize)};
    UseDepthRangeOf(camera);
    for (IRenderPass* pass : passes) {
        EnterStage(Stage::Overlay);
        pass->DrawOverWorld(camera.GetView(), depth);
    }
}

} // namespace underbunk
