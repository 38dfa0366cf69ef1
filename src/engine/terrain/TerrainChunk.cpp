/*
 * Keeps the mesh and the collider of one box of the field in step. Refresh builds a SurfaceNet and
 * takes over its arrays, and CollectTriangles uses the row starts and columns among them to look
 * only at quads near the query. Cover comes first, since it sets the field and the box.
 */
#include "engine/terrain/TerrainChunk.h"

#include "engine/physics/shapes/RoundedBox.h"
#include "engine/render/MeshRenderer.h"
#include "engine/terrain/SurfaceNet.h"

#include <utility>

namespace underbunk {

void TerrainChunk::Cover(std::shared_ptr<const DirtField> field, const VoxelBox& box, SharedMaterial material) {
    _field = std::move(field);
    _box = box;
    // Passing its own box as changed forces the first build. The renderer shares the mesh, so
    // later refreshes need no new one.
    Refresh(box);
    GetNode().AddComponent<MeshRenderer>(_mesh, std::move(material));
}

void TerrainChunk::Refresh(const VoxelBox& changed) {
    // Vertices lie in cells from one before the box, and their openness looks two samples further:
    // a box that starts at 13 depends on sample 10.
    if (!changed.Intersects({_box.min - SurfaceNet::Margin, _box.max + SurfaceNet::Margin})) return;
    SurfaceNet net(*_field, _box);
    _mesh->Set(std::move(net.vertices), std::move(net.indices));
    _quadColumns = std::move(net.quadColumns);
    _rowStarts = std::move(net.rowStarts);
    Reshape();
}

RoundedBox TerrainChunk::WorldShape() const {
    if (!_field) return {};
    return RoundedBox::Of(Bounds::Between(_field->ToWorld(_box.min - 1), _field->ToWorld(_box.max)));
}

void TerrainChunk::CollectTriangles(const Bounds& box, std::vector<Triangle>& triangles) const {
    const Vec3 low = box.Min();
    const Vec3 high = box.Max();
    const auto toGrid = [this](Vec3 point) {
        return glm::clamp(_field->ToGrid(point), Vec3(0), Vec3(DirtField::Size - 1));
    };
    // A quad lies within a voxel of its sample, so from 4.3 to 6.7 on the grid the samples 4 to 7
    // matter. Clamping keeps the numbers from going negative, where the cast would round up.
    const Voxel first = glm::max(Voxel(glm::ceil(toGrid(low))) - 1, _box.min);
    const Voxel last = glm::min(Voxel(toGrid(high)) + 1, _box.max - 1);
    for (int y = first.y; y <= last.y; ++y) {
        for (int z = first.z; z <= last.z; ++z) {
            // Must match the order in SurfaceNet: with 13 samples along Z, two up and three along
            // is row 29.
            const int row = (y - _box.min.y) * (_box.max.z - _box.min.z) + z - _box.min.z;
            for (std::uint32_t quad = _rowStarts[row]; quad < _rowStarts[row + 1]; ++quad) {
                if (_quadColumns[quad] >= first.x && _quadColumns[quad] <= last.x)
                    CollectQuad(quad, low, high, triangles);
            }
        }
    }
}

void TerrainChunk::CollectQuad(std::uint32_t quad, Vec3 low, Vec3 high, std::vector<Triangle>& triangles) const {
    const auto corner = [&](std::size_t index) {
        return _mesh->Vertices()[_mesh->Indices()[quad * SurfaceNet::IndicesPerQuad + index]].position;
    };
    for (const Triangle& half :
         {Triangle{corner(0), corner(1), corner(2)}, Triangle{corner(3), corner(4), corner(5)}}) {
        // Compares the triangle's bounds only, so one that passes a corner of the box closely may
        // be collected too.
        const bool isInBox = glm::all(glm::lessThanEqual(glm::min(half.a, glm::min(half.b, half.c)), high)) &&
                             glm::all(glm::lessThanEqual(low, glm::max(half.a, glm::max(half.b, half.c))));
        if (isInBox) triangles.push_back(half);
    }
}

bool TerrainChunk::IsSolidAt(Vec3 point) const {
    return WorldBounds().Contains(point) && _field->SignedDistance(point) < 0;
}

} // namespace underbunk
