#pragma once

#include "engine/render/Listed.h"
#include "engine/render/Mesh.h"
#include "engine/render/particles/Burst.h"

#include <vector>

namespace underbunk {

/// Throws its "bursts" each time it is enabled. A particle's flight is a formula of the time, so one
/// that nobody draws costs nothing.
class ParticleEmitter final : public Listed<ParticleEmitter> {
public:
    void Describe(Fields& fields) override { fields.Required("bursts", _bursts); }

    /// Rebuilds both meshes, in world space, with that share of the particles and the puffs facing the eye.
    void BuildMeshes(const Pose& eye, float share);
    const Mesh& Solids() const { return _solids; }
    const Mesh& Puffs() const { return _puffs; }

private:
    void OnEnable() override;

    std::vector<Burst> _bursts;
    std::uint64_t _seed = 0;
    double _startTime = 0;
    Mesh _solids;
    Mesh _puffs;
};

} // namespace underbunk
