/*
 * Searches a level grid of spots around a body for the closest one with a free column overhead and
 * a free straight line leading to it. Both tests cast rays against the same layer mask, and the
 * spots come sorted by distance, so the first that passes is the answer.
 */
#include "player/body/OpenWayUp.h"

#include "engine/physics/Physics.h"

#include <algorithm>
#include <vector>

namespace underbunk {
namespace {

constexpr float SearchRadius = 2.4f;
constexpr float SearchStep = 0.3f;
/// Above this over the floor he stands in his cell.
constexpr float PastTheFloor = 0.3f;
/// The rope lifts a round body, which slides off an edge that only grazes it.
constexpr float BodyReach = 0.25f;

bool IsClear(Vec3 from, Vec3 to, LayerMask holding) {
    const float distance = glm::length(to - from);
    // Two equal points, as with the body's own spot, leave no direction to divide by and count as
    // clear.
    return distance <= 0 || !Physics::Raycast({from, (to - from) / distance}, distance, holding);
}

bool RisesFrom(Vec3 spot, float floorHeight, LayerMask holding) {
    // From a spot at -5 under a floor at 0 the rays climb 5.3.
    const float climb = floorHeight + PastTheFloor - spot.y;
    for (const Vec3& side :
         {Vec3(0), Vec3(BodyReach, 0, 0), Vec3(-BodyReach, 0, 0), Vec3(0, 0, BodyReach), Vec3(0, 0, -BodyReach)}) {
        if (!IsClear(spot + side, spot + side + Axis::Up * climb, holding)) return false;
    }
    return true;
}

std::vector<Vec3> SpotsNearestFirst(Vec3 body) {
    std::vector<Vec3> spots;
    // 2.4 / 0.3 gives 8 steps each way; the grid's corners fall outside the radius and are dropped
    // below.
    const int reach = static_cast<int>(SearchRadius / SearchStep);
    for (int x = -reach; x <= reach; ++x) {
        for (int z = -reach; z <= reach; ++z) {
            const Vec3 offset(static_cast<float>(x) * SearchStep, 0, static_cast<float>(z) * SearchStep);
            if (glm::length(offset) <= SearchRadius) spots.push_back(body + offset);
        }
    }
    std::ranges::sort(spots, {}, [body](Vec3 spot) { return glm::length(spot - body); });
    return spots;
}

} // namespace

LayerMask WhatHoldsTheClimber() { return {~((1U << LayerByName("Loose")) | (1U << LayerByName("Player")))}; }

std::optional<Vec3> NearestOpenWayUp(Vec3 body, float floorHeight) {
    const LayerMask holding = WhatHoldsTheClimber();
    for (const Vec3& spot : SpotsNearestFirst(body)) {
        if (RisesFrom(spot, floorHeight, holding) && IsClear(body, spot, holding)) return spot;
    }
    return std::nullopt;
}

} // namespace underbunk
