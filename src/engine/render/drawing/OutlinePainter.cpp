#include "engine/render/drawing/OutlinePainter.h"

#include "engine/render/Outline.h"
#include "engine/render/drawing/MeshBuffers.h"

#include <set>

namespace underbunk {
namespace {

/// The screen's height in units of an outline's width.
constexpr float OutlineUnitsHigh = 1400;

/// What the outline goes round, without the renderers that a newer one has taken.
std::vector<Batch> SilhouetteOf(const Outline& outline, const View& view, std::set<const MeshRenderer*>& taken) {
    DrawList list;
    for (const Ref<MeshRenderer>& renderer : outline.GetNode().GetComponentsInChildren<MeshRenderer>()) {
        const bool isShown =
            renderer->IsActiveAndEnabled() && view.Shows(renderer->GetNode().Layer(), ReachOf(*renderer));
        if (isShown && taken.insert(renderer.Get()).second) list.Add(*renderer);
    }
    std::vector<Batch> batches = list.TakeSorted(view.Eye().position);
    // A blob shadow or a pane is no part of a thing's shape.
    std::erase_if(batches, std::mem_fn(&Batch::IsTranslucent));
    return batches;
}

void PaintOutline(const Outline& outline, const std::vector<Batch>& batches, const View& view, Vec2 targetSize,
                  MeshPrograms& programs) {
    const Color color = outline.GetColor();
    const auto draw = [&](Vec2 shift) {
        for (const Batch& batch : batches) {
            const gl::Program& program = programs.Prepare({"silhouette"}, batch, view.ViewProjection());
            program.Set("u_Shift", shift);
            program.Set("u_Color", Vec4(color.r, color.g, color.b, color.a));
            MeshBuffers::Draw(*batch.mesh, batch.section, InstanceCountOf(batch));
        }
    };
    glClear(GL_STENCIL_BUFFER_BIT);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    draw({});
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);

    const Vec2 reach = Vec2(targetSize.y / targetSize.x, 1) * (2 * outline.Width() / OutlineUnitsHigh);
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) draw(corner * reach * 0.85f);
}

} // namespace

void PaintOutlines(const View& view, Vec2 targetSize, MeshPrograms& programs) {
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_STENCIL_TEST);
    // Whatever is drawn marks its pixels, and nothing is drawn on a mark.
    glStencilFunc(GL_NOTEQUAL, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);

    std::set<const MeshRenderer*> taken;
    for (auto outline = Outline::AllLive().rbegin(); outline != Outline::AllLive().rend(); ++outline) {
        const std::vector<Batch> batches = SilhouetteOf(**outline, view, taken);
        if (!batches.empty()) PaintOutline(**outline, batches, view, targetSize, programs);
    }
    glDisable(GL_STENCIL_TEST);
}

} // namespace underbunk
