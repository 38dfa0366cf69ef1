#pragma once

#include "engine/base/Math.h"
#include "engine/navigation/Funnel.h"

#include <string>
#include <vector>

namespace underbunk {

/// Where the middle of an agent may be: convex polygons that join where they share an edge.
///
/// Its file is `{"vertices": [[x, y, z], ...], "polygons": [[vertex, ...], ...]}`, each polygon running
/// clockwise as seen from above.
class WalkableArea {
public:
    /// Use Content::Load.
    explicit WalkableArea(const std::string& path);

    /// The corners of a short way, ending at the goal or at the nearest point that can be reached. The
    /// first is where the way enters the area.
    std::vector<Vec3> FindPath(Vec3 start, Vec3 goal) const;

private:
    static constexpr int None = -1;

    struct Polygon {
        std::vector<Vec3> corners;
        std::vector<int> neighbours; ///< Across the edge that starts at each corner.
        int island = None;           ///< The same for all polygons between which there is a way.

        Gate Edge(std::size_t index) const { return {corners[index], corners[(index + 1) % corners.size()]}; }
        Vec3 NearestTo(Vec3 point) const;
    };

    struct Place {
        int polygon = None;
        Vec3 point;
    };

    void FindNeighbours(const std::vector<std::vector<int>>& outlines);
    void MarkIsland(int first);
    /// On the given island, or on any.
    Place NearestPlace(Vec3 point, int island) const;
    std::vector<Gate> FindGates(const Place& start, const Place& goal) const;

    std::vector<Polygon> _polygons;
};

} // namespace underbunk
