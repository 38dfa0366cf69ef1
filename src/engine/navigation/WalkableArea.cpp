/*
 * Loads a mesh of convex polygons and finds ways across it. The constructor checks the file, links
 * polygons that share an edge and then numbers the connected islands, which needs those links.
 * FindPath moves both ends onto the mesh, searches for the gates between their polygons, and has
 * PullTaut draw the line through them. After loading, nothing here changes the area.
 */
#include "engine/navigation/WalkableArea.h"

#include "engine/io/Content.h"
#include "engine/io/Fields.h"
#include "engine/physics/shapes/Triangle.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <queue>
#include <utility>

namespace underbunk {
namespace {

struct AreaFile {
    void Describe(Fields& fields) {
        fields.Required("vertices", vertices);
        fields.Required("polygons", polygons);
        const auto isVertex = [this](int index) { return index >= 0 && index < std::ssize(vertices); };
        const auto isPolygon = [&](const auto& outline) {
            return outline.size() >= 3 && std::ranges::all_of(outline, isVertex);
        };
        // Later code relies on this: it indexes vertices unchecked, takes the front corner, and
        // expects NearestPlace to find some polygon.
        if (polygons.empty() || !std::ranges::all_of(polygons, isPolygon)) {
            fields.Fail("there must be polygons, each of three or more of the vertices");
        }
    }

    std::vector<Vec3> vertices;
    std::vector<std::vector<int>> polygons;
};

/// How the search has come into a polygon.
struct Arrival {
    // Higher than that of a real arrival, so the first way into a polygon is taken.
    float cost = std::numeric_limits<float>::max();
    // Stays -1 for the start, which ends the walk back through the arrivals.
    int from = -1;
    Gate gate;
    Vec3 point;
    bool isFinal = false;
};

/// Where the straight line from a point to the goal comes closest to passing through the gate.
Vec3 BestCrossing(const Gate& gate, Vec3 from, Vec3 goal) {
    const float left = Rightwards(from, goal, gate.left);
    const float right = Rightwards(from, goal, gate.right);
    // The posts lie on either side of the line, so it passes between them. With left at -1 and
    // right at 3 the crossing is a quarter of the way from left to right.
    if (left < 0 && right > 0) return glm::mix(gate.left, gate.right, left / (left - right));
    const auto detour = [&](Vec3 post) { return glm::distance(from, post) + glm::distance(post, goal); };
    // The line misses the gate or runs along it, so the post with the shorter way round is taken.
    return detour(gate.left) < detour(gate.right) ? gate.left : gate.right;
}

} // namespace

// Splits the convex outline into a fan of triangles round its first corner, four corners giving
// 0-1-2 and 0-2-3, and keeps the closest point of them.
Vec3 WalkableArea::Polygon::NearestTo(Vec3 point) const {
    Vec3 nearest = corners.front();
    for (std::size_t index = 2; index < corners.size(); ++index) {
        const Vec3 candidate = Triangle{corners.front(), corners[index - 1], corners[index]}.NearestTo(point);
        if (glm::distance(candidate, point) < glm::distance(nearest, point)) nearest = candidate;
    }
    return nearest;
}

WalkableArea::WalkableArea(const std::string& path) {
    const Json json = Content::ReadJson(path);
    const auto file = ContentValue(json, path).As<AreaFile>();
    for (const std::vector<int>& outline : file.polygons) {
        Polygon& polygon = _polygons.emplace_back();
        for (const int vertex : outline) polygon.corners.push_back(file.vertices[vertex]);
    }
    FindNeighbours(file.polygons);
    for (int index = 0; index < std::ssize(_polygons); ++index) MarkIsland(index);
}

std::vector<Vec3> WalkableArea::FindPath(Vec3 start, Vec3 goal) const {
    const Place from = NearestPlace(start, None);
    // Only the island of the start is considered, so a goal on another island becomes the nearest
    // point on this one and the search has a way to it.
    const Place to = NearestPlace(goal, _polygons[from.polygon].island);
    return PullTaut(from.point, FindGates(from, to), to.point);
}

// Neighbours run clockwise alike, so they follow a shared edge in opposite directions: 3 to 7 in
// one is 7 to 3 in the other. The first pass notes who owns each directed edge, the second looks
// up its reverse. An edge must therefore use the same vertex indices in both; equal coordinates
// under different indices do not join.
void WalkableArea::FindNeighbours(const std::vector<std::vector<int>>& outlines) {
    const auto forEachEdge = [&outlines](auto visit) {
        for (int polygon = 0; polygon < std::ssize(outlines); ++polygon) {
            const std::vector<int>& outline = outlines[polygon];
            for (std::size_t index = 0; index < outline.size(); ++index) {
                visit(polygon, outline[index], outline[(index + 1) % outline.size()]);
            }
        }
    };
    std::map<std::pair<int, int>, int> owners;
    forEachEdge([&](int polygon, int from, int to) { owners[{from, to}] = polygon; });
    forEachEdge([&](int polygon, int from, int to) {
        const auto across = owners.find({to, from});
        _polygons[polygon].neighbours.push_back(across == owners.end() ? None : across->second);
    });
}

// Floods outwards from one polygon with a list instead of recursion. An island is named after the
// first index that reaches it: with 0, 1 and 2 joined and 3 apart, the islands are 0, 0, 0 and 3.
// Starting from a polygon already marked does nothing.
void WalkableArea::MarkIsland(int first) {
    for (std::vector pending{first}; !pending.empty();) {
        const int index = pending.back();
        pending.pop_back();
        if (index == None || _polygons[index].island != None) continue;
        _polygons[index].island = first;
        pending.insert(pending.end(), _polygons[index].neighbours.begin(), _polygons[index].neighbours.end());
    }
}

WalkableArea::Place WalkableArea::NearestPlace(Vec3 point, int island) const {
    Place nearest;
    for (int index = 0; index < std::ssize(_polygons); ++index) {
        if (island != None && _polygons[index].island != island) continue;
        const Vec3 candidate = _polygons[index].NearestTo(point);
        // On equal distance the earlier polygon stays.
        if (nearest.polygon == None || glm::distance(candidate, point) < glm::distance(nearest.point, point)) {
            nearest = {index, candidate};
        }
    }
    return nearest;
}

/// A* over the polygons.
std::vector<Gate> WalkableArea::FindGates(const Place& start, const Place& goal) const {
    using Candidate = std::pair<float, int>;
    std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> open;
    std::vector<Arrival> arrivals(_polygons.size());
    arrivals[start.polygon] = {.cost = 0, .point = start.point};
    // Stops once the goal's polygon is the most promising. When start and goal share a polygon the
    // loop never runs, no gates result, and the path is a straight line.
    for (open.emplace(0, start.polygon); !open.empty() && open.top().second != goal.polygon;) {
        const int current = open.top().second;
        open.pop();
        Arrival& here = arrivals[current];
        // The queue cannot change an entry, so a polygon reached again by a better way is queued
        // twice. The first to come out counts and the later one is skipped here.
        if (std::exchange(here.isFinal, true)) continue;

        const Polygon& polygon = _polygons[current];
        for (std::size_t edge = 0; edge < polygon.neighbours.size(); ++edge) {
            const int next = polygon.neighbours[edge];
            if (next == None || arrivals[next].isFinal) continue;
            const Vec3 crossing = BestCrossing(polygon.Edge(edge), here.point, goal.point);
            const float cost = here.cost + glm::distance(here.point, crossing);
            const float estimate = cost + glm::distance(crossing, goal.point);
            // Compares whole estimates, not costs, because two ways may enter at different points:
            // cost 6 with 2 to go beats cost 4 with 5 to go. Each polygon remembers just one
            // crossing, so the result is short but not sure to be the shortest.
            if (estimate >= arrivals[next].cost + glm::distance(arrivals[next].point, goal.point)) continue;
            // Leaving a clockwise polygon, the corner where the edge starts is on the left, as
            // Gate expects.
            arrivals[next] = {cost, current, polygon.Edge(edge), crossing};
            open.emplace(estimate, next);
        }
    }

    std::vector<Gate> gates;
    // Runs from the goal back to the start, hence the reversal below.
    for (int index = goal.polygon; arrivals[index].from != None; index = arrivals[index].from) {
        gates.push_back(arrivals[index].gate);
    }
    std::ranges::reverse(gates);
    return gates;
}

} // namespace underbunk
