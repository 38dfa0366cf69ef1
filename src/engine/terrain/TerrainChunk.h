#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/shapes/ISurface.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/terrain/DirtField.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace underbunk {

/// A piece of the Terrain and its collider. A hit on dirt is one whose collider's node has this component.
class TerrainChunk final : public Collider, private ISurface {
public:
    /// Becomes that part of the field, and draws it.
    void Cover(std::shared_ptr<const DirtField> field, const VoxelBox& box, SharedMaterial material);
    /// Renews look and collider, if they depend on the samples that have changed.
    void Refresh(const VoxelBox& changed);

    RoundedBox WorldShape() const override;
    const ISurface* Surface() const override { return this; }

private:
    void CollectTriangles(const Bounds& box, std::vector<Triangle>& triangles) const override;
    bool IsSolidAt(Vec3 point) const override;

    void CollectQuad(std::uint32_t quad, Vec3 low, Vec3 high, std::vector<Triangle>& triangles) const;

    std::shared_ptr<const DirtField> _field;
    VoxelBox _box;
    std::shared_ptr<Mesh> _mesh = std::make_shared<Mesh>();
    // As in SurfaceNet.
    std::vector<std::uint8_t> _quadColumns;
    std::vector<std::uint32_t> _rowStarts;
};

} // namespace underbunk
