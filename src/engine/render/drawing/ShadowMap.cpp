#include "engine/render/drawing/ShadowMap.h"

#include "engine/render/camera/View.h"
#include "engine/render/drawing/MeshBuffers.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace underbunk {
namespace {

/// Half the side of the square of floor that gets shadows.
constexpr float ShadowReach = 8;

bool CastsShadow(const MeshRenderer& renderer) {
    constexpr float LargestExtent = 1.3f;
    constexpr float HighestFoot = 0.9f; // What hangs on a wall would leave a stray blot on the floor.
    constexpr float LowestTop = 0.03f;
    const Bounds& bounds = renderer.WorldBounds();
    return glm::all(glm::lessThan(bounds.extents, Vec3(LargestExtent))) && bounds.Min().y < HighestFoot &&
           bounds.Max().y > LowestTop;
}

View ViewFromAbove(const Pose& eye, LayerMask layers, Vec3 sunDirection, int mapSize) {
    // Indoors the light comes from the ceiling, so the sun only leans the shadows a little.
    const Quat rotation = LookRotation(Axis::Down * 2.5f + sunDirection);
    const Vec3 center = Horizontal(eye.position + eye.rotation * Axis::Forward * (ShadowReach * 0.6f));
    // Moving by whole texels keeps the shadows' edges from crawling.
    const float texel = 2 * ShadowReach / static_cast<float>(mapSize);
    const Vec3 snapped = rotation * (glm::round(glm::inverse(rotation) * center / texel) * texel);
    const Mat4 projection =
        glm::orthoLH_NO(-ShadowReach, ShadowReach, -ShadowReach, ShadowReach, -ShadowReach, ShadowReach);
    return {{snapped, rotation}, projection, layers};
}

} // namespace

ShadowMap::ShadowMap(int size) : _depth(size, size, GL_DEPTH_COMPONENT16), _target({size, size}, _depth) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

void ShadowMap::Draw(const Pose& eye, LayerMask layers, Vec3 sunDirection, MeshPrograms& programs) {
    const View view = ViewFromAbove(eye, layers, sunDirection, Size());
    _viewProjection = view.ViewProjection();
    DrawList casters;
    for (const MeshRenderer* renderer : MeshRenderer::AllLive()) {
        if (view.Shows(renderer->GetNode().Layer(), ReachOf(*renderer)) && CastsShadow(*renderer))
            casters.Add(*renderer);
    }

    _target.Bind();
    glClear(GL_DEPTH_BUFFER_BIT);
    for (const Batch& batch : casters.TakeSorted(view.Eye().position)) {
        if (batch.IsTranslucent()) continue;
        programs.Prepare({"silhouette"}, batch, _viewProjection).Set("u_Shift", Vec2());
        MeshBuffers::Draw(*batch.mesh, batch.section, InstanceCountOf(batch));
    }
}

void ShadowMap::SetOn(const gl::Program& program) const {
    _depth.Bind();
    program.Set("u_ShadowProjection", _viewProjection);
}

} // namespace underbunk
