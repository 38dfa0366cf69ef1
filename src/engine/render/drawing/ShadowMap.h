#pragma once

#include "engine/render/drawing/MeshPrograms.h"
#include "engine/render/gl/RenderTarget.h"

namespace underbunk {

/// The shadows that people and furniture near the eye throw on the floor and on each other. Walls and
/// roofs throw none, or the whole prison would lie in shadow.
class ShadowMap {
public:
    explicit ShadowMap(int size);

    int Size() const { return _target.Size().x; }

    /// Leaves its own target bound.
    void Draw(const Pose& eye, LayerMask layers, Vec3 sunDirection, MeshPrograms& programs);
    void SetOn(const gl::Program& program) const;

private:
    gl::Texture _depth;
    gl::RenderTarget _target;
    Mat4 _viewProjection;
};

} // namespace underbunk
