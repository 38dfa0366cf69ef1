#pragma once

#include "engine/render/camera/View.h"
#include "engine/render/drawing/MeshPrograms.h"

namespace underbunk {

/// Draws every live Outline into the bound target, which must have a stencil. It marks the silhouette
/// and paints shifted copies outside the mark: unlike a swollen hull, that also works for flat things.
void PaintOutlines(const View& view, Vec2 targetSize, MeshPrograms& programs);

} // namespace underbunk
