#include "engine/navigation/Funnel.h"

namespace underbunk {
namespace {

struct Bend {
    Vec3 point;
    std::size_t gate = 0;
};

bool IsInGate(Vec3 point, const Gate& gate) {
    constexpr float Tolerance = 1e-4f;
    return Rightwards(gate.left, gate.right, point) < Tolerance &&
           glm::dot(Horizontal(gate.left - point), Horizontal(gate.right - point)) < Tolerance;
}

/// Narrows the view from the apex gate by gate, until one side crosses the other: there the line bends.
Bend NextBend(Vec3 apex, const std::vector<Gate>& gates, std::size_t first) {
    // A gate that the apex stands in limits nothing.
    while (first + 1 < gates.size() && IsInGate(apex, gates[first])) ++first;

    Bend left{gates[first].left, first};
    Bend right{gates[first].right, first};
    for (std::size_t index = first + 1; index < gates.size(); ++index) {
        const Gate& gate = gates[index];
        if (Rightwards(apex, right.point, gate.right) <= 0) {
            if (Rightwards(apex, left.point, gate.right) < 0) return left;
            right = {gate.right, index};
        }
        if (Rightwards(apex, left.point, gate.left) >= 0) {
            if (Rightwards(apex, right.point, gate.left) > 0) return right;
            left = {gate.left, index};
        }
    }
    return left.gate < right.gate ? left : right;
}

} // namespace

std::vector<Vec3> PullTaut(Vec3 start, std::vector<Gate> gates, Vec3 goal) {
    gates.push_back({goal, goal});
    std::vector corners{start};
    for (std::size_t next = 0; next < gates.size();) {
        const Bend bend = NextBend(corners.back(), gates, next);
        corners.push_back(bend.point);
        next = bend.gate + 1;
    }
    return corners;
}

} // namespace underbunk
