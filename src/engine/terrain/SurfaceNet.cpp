#include "engine/terrain/SurfaceNet.h"

#include <algorithm>
#include <array>
#include <bit>

namespace underbunk {
namespace {

constexpr Voxel LastSample{DirtField::Size.x - 1, DirtField::Size.y - 1, DirtField::Size.z - 1};

/// The samples round a cell; bit 0 of the index is X, bit 1 Y, bit 2 Z.
using Corners = std::array<int, 8>;

constexpr Voxel CornerOffset(int corner) { return {corner & 1, corner >> 1 & 1, corner >> 2}; }

/// The middle of the points where the surface cuts the cell's edges.
Vec3 CrossingWithin(const Corners& corners) {
    Vec3 sum;
    float count = 0;
    const auto addEdge = [&](int corner, int axis) {
        const int from = corners[corner];
        const int to = corners[corner | 1 << axis];
        if ((from < 0) == (to < 0)) return;
        sum += Vec3(CornerOffset(corner));
        sum[axis] += static_cast<float>(from) / static_cast<float>(from - to);
        ++count;
    };
    for (const int corner : {0, 2, 4, 6}) addEdge(corner, 0);
    for (const int corner : {0, 1, 4, 5}) addEdge(corner, 1);
    for (const int corner : {0, 1, 2, 3}) addEdge(corner, 2);
    return sum / count;
}

Vec3 NormalWithin(const Corners& corners) {
    Voxel slope;
    for (int corner = 0; corner < 8; ++corner) slope += (CornerOffset(corner) * 2 - 1) * corners[corner];
    return slope == Voxel(0) ? Axis::Up : glm::normalize(Vec3(slope));
}

/// Hollows are darker than ridges: in a hollow the distances round a sample are lower than its own.
std::uint16_t OpennessAt(const DirtField& field, Voxel sample) {
    constexpr int Spread = 2;
    constexpr float OfFlatGround = 0.9f;
    constexpr float OfDeepestCrease = 0.4f;
    constexpr float PerVoxel = 0.09f;
    int bend = -6 * field.At(sample);
    for (const Voxel& step : {Voxel(Spread, 0, 0), Voxel(0, Spread, 0), Voxel(0, 0, Spread)}) {
        bend += field.At(glm::min(sample + step, LastSample)) + field.At(glm::max(sample - step, Voxel(0)));
    }
    // The samples end just above the top and below the underside, where all is flat until it is dug.
    const bool isAtEnd = sample.y < Spread || sample.y > LastSample.y - Spread;
    const float openness =
        OfFlatGround + (isAtEnd ? 0 : static_cast<float>(bend) * (PerVoxel / DirtField::StepsPerVoxel));
    return static_cast<std::uint16_t>(std::clamp(openness, OfDeepestCrease, 1.0f) * Vertex::Full);
}

Vertex MakeVertex(const DirtField& field, Voxel cell) {
    Corners corners{};
    for (int corner = 0; corner < 8; ++corner) corners[corner] = field.At(cell + CornerOffset(corner));
    Vec3 position = Vec3(cell) + CrossingWithin(corners);
    // The outermost vertices lie just within the walls round the box: the dirt meets them, and does not flicker on
    // them.
    constexpr float IntoWall = 0.65f;
    for (const int axis : {0, 2}) {
        if (cell[axis] == 0) position[axis] = -IntoWall;
        if (cell[axis] == LastSample[axis] - 1) position[axis] = static_cast<float>(LastSample[axis]) + IntoWall;
    }
    Vertex vertex{field.ToWorld(position), NormalWithin(corners)};
    vertex.color[3] = OpennessAt(field, cell);
    return vertex;
}

/// The bits from the first up to, but without, the end.
std::uint64_t BitsBetween(int first, int end) { return (std::uint64_t{1} << end) - (std::uint64_t{1} << first); }

} // namespace

SurfaceNet::SurfaceNet(const DirtField& field, const VoxelBox& box)
    : _field(&field), _box(box), _cellCounts(box.max - box.min + 1),
      _vertexNumbers(static_cast<std::size_t>(_cellCounts.x) * _cellCounts.y * _cellCounts.z) {
    constexpr std::size_t UsualQuadCount = 1024;
    vertices.reserve(UsualQuadCount);
    indices.reserve(UsualQuadCount * IndicesPerQuad);
    rowStarts.push_back(0);
    for (int y = box.min.y; y < box.max.y; ++y) {
        for (int z = box.min.z; z < box.max.z; ++z) {
            if (y < LastSample.y && z < LastSample.z) AddRow(y, z);
            rowStarts.push_back(static_cast<std::uint32_t>(quadColumns.size()));
        }
    }
}

void SurfaceNet::AddRow(int y, int z) {
    // An edge has a quad only where there are cells on all four sides of it.
    const std::uint64_t columns = BitsBetween(_box.min.x, std::min(_box.max.x, LastSample.x));
    const std::uint64_t innerColumns = columns & ~std::uint64_t{1};
    const std::uint64_t row = _field->SolidRow(y, z);
    if (y > 0 && z > 0) AddQuads<0>((row ^ row >> 1) & columns, y, z);
    if (z > 0) AddQuads<1>((row ^ _field->SolidRow(y + 1, z)) & innerColumns, y, z);
    if (y > 0) AddQuads<2>((row ^ _field->SolidRow(y, z + 1)) & innerColumns, y, z);
}

template <int Along>
void SurfaceNet::AddQuads(std::uint64_t cutEdges, int y, int z) {
    constexpr Voxel U = CornerOffset(1 << (Along + 1) % 3);
    constexpr Voxel V = CornerOffset(1 << (Along + 2) % 3);
    for (; cutEdges != 0; cutEdges &= cutEdges - 1) {
        const Voxel sample(std::countr_zero(cutEdges), y, z);
        std::array quad{VertexIn(sample - U - V), VertexIn(sample - V), VertexIn(sample), VertexIn(sample - U)};
        if (_field->At(sample) >= 0) std::swap(quad[1], quad[3]);

        const Vec3 diagonal = vertices[quad[0]].position - vertices[quad[2]].position;
        const Vec3 otherDiagonal = vertices[quad[1]].position - vertices[quad[3]].position;
        if (glm::dot(diagonal, diagonal) > glm::dot(otherDiagonal, otherDiagonal))
            quad = {quad[1], quad[2], quad[3], quad[0]};
        indices.insert(indices.end(), {quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]});
        quadColumns.push_back(static_cast<std::uint8_t>(sample.x));
    }
}

std::uint32_t SurfaceNet::VertexIn(Voxel cell) {
    const Voxel local = cell - _box.min + 1;
    std::uint16_t& number =
        _vertexNumbers[(static_cast<std::size_t>(local.y) * _cellCounts.z + local.z) * _cellCounts.x + local.x];
    if (number == 0) {
        vertices.push_back(MakeVertex(*_field, cell));
        number = static_cast<std::uint16_t>(vertices.size());
    }
    return number - 1U;
}

} // namespace underbunk
