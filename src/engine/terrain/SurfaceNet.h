#pragma once

#include "engine/render/Mesh.h"
#include "engine/terrain/DirtField.h"

#include <cstdint>
#include <vector>

namespace underbunk {

/// The skin of the dirt within a box of samples: a vertex in each cell that the surface crosses, and a
/// quad across each edge of the grid that it cuts. A vertex depends on the field alone, so the nets of
/// neighbouring boxes meet without cracks.
class SurfaceNet {
public:
    /// The net depends on samples this far outside its box.
    static constexpr int Margin = 3;
    static constexpr std::size_t IndicesPerQuad = 6;

    SurfaceNet(const DirtField& field, const VoxelBox& box);

    std::vector<Vertex> vertices; ///< In world space.
    std::vector<std::uint32_t> indices;
    /// For each quad the X of its sample, within a voxel of which it lies.
    std::vector<std::uint8_t> quadColumns;
    /// The first quad of each row of the box, Z running faster than Y, and then the count of all.
    std::vector<std::uint32_t> rowStarts;

private:
    void AddRow(int y, int z);
    template <int Along>
    void AddQuads(std::uint64_t cutEdges, int y, int z);
    std::uint32_t VertexIn(Voxel cell);

    const DirtField* _field;
    VoxelBox _box;
    Voxel _cellCounts;
    std::vector<std::uint16_t> _vertexNumbers; ///< For each cell, counted from 1.
};

} // namespace underbunk
