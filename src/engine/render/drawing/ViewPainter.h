#pragma once

#include "engine/render/camera/View.h"
#include "engine/render/drawing/Illumination.h"
#include "engine/render/drawing/MeshPrograms.h"
#include "engine/render/drawing/ShadowMap.h"
#include "engine/render/gl/VertexArray.h"
#include "engine/render/visibility/FloorPlan.h"

#include <vector>

namespace underbunk {

/// Draws the meshes, particles and sky of one view into the bound target.
class ViewPainter {
public:
    /// Poses and gathers what the view shows. The plan may be null.
    std::vector<Batch> Gather(const View& view, const FloorPlan* plan) const;

    /// The shadows may be null.
    void Paint(const Batch& batch, const View& view, const Illumination& lights, const ShadowMap* shadows);
    /// Fills what has been left at the far plane.
    void PaintSky(const View& view) const;

    MeshPrograms& Programs() { return _programs; }

private:
    MeshPrograms _programs;
    gl::Program _sky{"sky.vert", "sky.frag"};
    gl::VertexArray _noVertices;
    Material _debris;
    Material _puffs{{.shader = Shader::Puff, .isTranslucent = true}};
};

} // namespace underbunk
