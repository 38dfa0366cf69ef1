/*
 * Works out with Recast where a person can walk among boxes. Bake() runs the stages in a fixed
 * order, each reading the result of the one before: the boxes become columns of cells, ground too
 * low or too near a wall is dropped, and the rest is divided, outlined and cut into polygons.
 * ToArea() then turns cells back into metres. A stage that fails throws through Check(), so no
 * half-made area is returned.
 */
#include "Baker.h"

#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>
#include <recastnavigation/Recast.h>

#include <array>
#include <cmath>
#include <span>
#include <stdexcept>

namespace underbunk {
namespace {

constexpr float CellSize = 0.05f;
constexpr float CellHeight = 0.01f;
// A person, in cells.
constexpr int PersonRadius = 6;
// Counted in CellHeight, 180 * 0.01 = 1.8 m, while the radius is counted in CellSize, 6 * 0.05 =
// 0.3 m. Changing a cell size changes the person too.
constexpr int PersonHeight = 180;
constexpr int HighestStep = 5;
/// How far an outline may stray from the cells, and the smallest patch worth keeping.
constexpr float OutlineTolerance = 1.1f;
// Areas are counts of cells of 0.05 by 0.05 m: 64 are 0.16 m², and the 400 below are 1 m².
constexpr int SmallestArea = 64;
constexpr int MergedArea = 400;
constexpr int MostCorners = 6;

/// Over the corners of a box, whose index has X in bit 0, Y in bit 1 and Z in bit 2.
constexpr std::array BoxTriangles{0, 1, 3, 0, 3, 2, 4, 5, 7, 4, 7, 6, 0, 1, 5, 0, 5, 4,
                                  2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 3, 7, 1, 7, 5};

void Check(bool hasSucceeded, std::string_view step) {
    if (!hasSucceeded) throw std::runtime_error(fmt::format("Recast could not {}", step));
}

Bounds RoomAboveFloors(const std::vector<Solid>& solids) {
    Vec3 low(INFINITY);
    Vec3 high(-INFINITY);
    for (const Solid& solid : solids) {
        if (!solid.isFloor) continue;
        low = glm::min(low, solid.shape.WorldBounds().Min());
        high = glm::max(high, solid.shape.WorldBounds().Max());
    }
    // Without a floor the limits are still infinite and the wrong way round, so this throws before
    // a grid is sized from them.
    Check(low.x < high.x, "find a floor");
    // Half a cell up, so that a floor at a round height lies in the middle of a cell and not between two.
    const Vec3 shift(0, CellHeight / 2, 0);
    return Bounds::Between(glm::floor(low) + shift, high + Vec3(0, 2 * PersonHeight * CellHeight, 0));
}

void Rasterize(rcContext& context, const Solid& solid, rcHeightfield& columns) {
    std::array<Vec3, 8> corners;
    for (int corner = 0; corner < 8; ++corner) {
        // Turns the index bits into sides of -1 or 1: corner 5, binary 101, becomes (1, -1, 1), as
        // BoxTriangles expects.
        const Vec3 side = Vec3(corner & 1, corner >> 1 & 1, corner >> 2) * 2.0f - 1.0f;
        corners[corner] = solid.shape.pose.position + solid.shape.pose.rotation * (side * solid.shape.OuterExtents());
    }
    std::array<unsigned char, BoxTriangles.size() / 3> areas{};
    // Other solids still fill their cells, but nobody may walk on top of them.
    areas.fill(solid.isFloor ? RC_WALKABLE_AREA : RC_NULL_AREA);
    Check(rcRasterizeTriangles(&context, glm::value_ptr(corners[0]), corners.size(), BoxTriangles.data(), areas.data(),
                               areas.size(), columns, HighestStep),
          "rasterize a solid");
}

void FindOpenGround(rcContext& context, const std::vector<Solid>& solids, rcCompactHeightfield& ground) {
    const Bounds room = RoomAboveFloors(solids);
    const Vec3 low = room.Min();
    const Vec3 high = room.Max();
    const glm::ivec3 cells = glm::ceil((high - low) / CellSize);
    rcHeightfield columns;
    Check(rcCreateHeightfield(&context, columns, cells.x, cells.z, glm::value_ptr(low), glm::value_ptr(high), CellSize,
                              CellHeight),
          "make the grid");
    // Every solid has to be in the columns before the filter measures the headroom above a floor.
    for (const Solid& solid : solids) Rasterize(context, solid, columns);
    rcFilterWalkableLowHeightSpans(&context, PersonHeight, columns);
    Check(rcBuildCompactHeightfield(&context, PersonHeight, HighestStep, columns, ground), "find the open ground");
    // Takes 6 cells off every edge, so the area left is where a person's middle may be.
    Check(rcErodeWalkableArea(&context, PersonRadius, ground), "keep clear of the walls");
}

BakedArea ToArea(const rcPolyMesh& mesh) {
    BakedArea area;
    // A floor's height is that of the top of its cell.
    const Vec3 origin = glm::make_vec3(mesh.bmin) - Vec3(0, CellHeight / 2, 0);
    for (int vertex = 0; vertex < mesh.nverts; ++vertex) {
        const Vec3 cell = glm::make_vec3(&mesh.verts[std::ptrdiff_t{3} * vertex]);
        area.vertices.push_back(origin + cell * Vec3(CellSize, CellHeight, CellSize));
    }
    for (int polygon = 0; polygon < mesh.npolys; ++polygon) {
        std::vector<int>& outline = area.polygons.emplace_back();
        // A polygon takes twice MostCorners entries, corners first and neighbours after, so
        // polygon 1 starts at 12. Unused corners hold RC_MESH_NULL_IDX.
        for (const unsigned short vertex :
             std::span(&mesh.polys[std::ptrdiff_t{2} * MostCorners * polygon], MostCorners)) {
            if (vertex != RC_MESH_NULL_IDX) outline.push_back(vertex);
        }
    }
    return area;
}

} // namespace

BakedArea Bake(const std::vector<Solid>& solids) {
    rcContext context;
    rcCompactHeightfield ground;
    FindOpenGround(context, solids, ground);
    // The regions are grown from the distance field, so it has to be built first.
    Check(rcBuildDistanceField(&context, ground) && rcBuildRegions(&context, ground, 0, SmallestArea, MergedArea),
          "divide the ground");
    rcContourSet outlines;
    Check(rcBuildContours(&context, ground, OutlineTolerance, 0, outlines), "trace the outlines");
    rcPolyMesh mesh;
    Check(rcBuildPolyMesh(&context, outlines, MostCorners, mesh), "make polygons");
    return ToArea(mesh);
}

} // namespace underbunk
