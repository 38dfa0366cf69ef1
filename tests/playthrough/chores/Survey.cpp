/*
 * Finds points on the dirt by casting rays at the terrain and by comparing its signed distance,
 * negative inside dirt, at sample points around a body or a lid. The searches offer their
 * candidates to KeepBetter, which holds on to the cheapest, so the cost function decides what is
 * preferred: near, deep, high or low. An empty result from a ray search means that no dirt was met
 * within its range.
 */
#include "playthrough/chores/Survey.h"

#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/terrain/Terrain.h"
#include "engine/terrain/TerrainChunk.h"
#include "player/PlayerManager.h"
#include "player/finds/CoffinObject.h"
#include "support/driver/TestPlayer.h"
#include "support/driver/Wayfinding.h"

#include <array>
#include <span>
#include <vector>

namespace underbunk::Survey {
namespace {

constexpr float BodyRadius = 0.33f;
// Wider than BodyRadius, so a shaft clear to this radius lets his body through.
constexpr float ShaftRadius = 0.45f;
constexpr float FarthestSight = 12;
/// Finer than the gap between the rays of DirtAtHeights, through which a knob of dirt can slip.
constexpr float SpineStep = 0.1f;

/// Looks through finds and the player, but through nothing else.
std::optional<Vec3> DirtAlong(const Ray& ray, float distance) {
    // The first thing hit decides. If that is not a terrain chunk, the answer is empty even when
    // dirt lies behind it.
    const std::optional<RaycastHit> hit = Physics::Raycast(ray, distance, Wayfinding::WhatStopsHim());
    return hit && hit->collider.As<TerrainChunk>() ? std::optional(hit->point) : std::nullopt;
}

/// Keeps the point that costs least.
template <class Cost>
void KeepBetter(std::optional<Vec3>& best, std::optional<Vec3> point, Cost cost) {
    if (point && (!best || cost(*point) < cost(*best))) best = point;
}

float DistanceFromEyes(Vec3 point) { return glm::distance(point, Eyes()); }

/// The nearest that a strip of his body meets on the way to the place.
std::optional<Vec3> DirtAtHeights(std::span<const float> heights, Vec3 place) {
    const Vec3 way = Horizontal(place - TestPlayer::Feet());
    const Vec3 heading = glm::normalize(way);
    const Vec3 side = glm::cross(Axis::Up, heading);
    std::optional<Vec3> nearest;
    for (const float height : heights) {
        // The outermost rays run 0.29 to either side, just inside the body radius of 0.33, so
        // walls that he merely brushes past are not reported.
        for (const float offset : {0.0f, -0.15f, 0.15f, -0.29f, 0.29f}) {
            const Vec3 from = TestPlayer::Feet() + Axis::Up * height + side * offset;
            // The rays start at the middle of his body, so they run on by its radius to cover what
            // his front would touch on arrival.
            KeepBetter(nearest, DirtAlong({from, heading}, glm::length(way) + BodyRadius), DistanceFromEyes);
        }
    }
    return nearest;
}

} // namespace

Vec3 Eyes() { return Player().GetCameraTransform().Position(); }

std::optional<Vec3> DirtInLineWith(Vec3 point) {
    // Reaching a little past the point still meets the surface when the point itself lies on it or
    // slightly beneath.
    return DirtAlong({Eyes(), glm::normalize(point - Eyes())}, DistanceFromEyes(point) + Unevenness);
}

std::optional<Vec3> DirtOnTheWayTo(Vec3 place) {
    // Close enough that a ledge left between two chambers, thinner than a hand, meets one of them.
    static const std::vector<float> heights = [] {
        std::vector<float> spread;
        for (float height = 0.35f; height < 1.8f; height += 0.05f) spread.push_back(height);
        return spread;
    }();
    return DirtAtHeights(heights, place);
}

bool IsKerbOnTheWayTo(Vec3 place) {
    // Both heights lie under 0.35, where the rays of DirtOnTheWayTo begin, so this notices what
    // that search passes over.
    constexpr std::array heights{0.14f, 0.24f};
    return DirtAtHeights(heights, place).has_value();
}

std::optional<Vec3> DirtTouchingBody(Vec3 place) {
    const Vec3 way = Horizontal(place - TestPlayer::Feet());
    // Rounds down: a way of 0.35 gives 3 steps, sampled at 0, 0.1, 0.2 and 0.3. Under one step the
    // heading stays zero, which avoids normalising a vanishing vector, and only the spot where he
    // stands is sampled.
    const int steps = static_cast<int>(glm::length(way) / SpineStep);
    const Vec3 heading = steps > 0 ? glm::normalize(way) : Vec3();
    std::optional<Vec3> deepest;
    for (int step = 0; step <= steps; ++step) {
        const Vec3 feet = TestPlayer::Feet() + heading * (SpineStep * static_cast<float>(step));
        // Thirteen levels, 0.15 apart, take the rings of sample points from his soles up to 1.8.
        for (int level = 0; level <= 12; ++level) {
            const Vec3 spine = feet + Axis::Up * (0.15f * static_cast<float>(level));
            for (int yaw = 0; yaw < 360; yaw += 30) {
                KeepBetter(deepest, spine + FromEuler({0, yaw, 0}) * Axis::Forward * BodyRadius,
                           Terrain::SignedDistance);
            }
        }
    }
    // Step 0 is taken even for a way of no length, so there is a deepest point to unwrap. It may
    // be buried, so the ray from the eyes turns it into a surface point that he can aim at.
    return DirtInLineWith(deepest.value());
}

std::optional<Vec3> HighestDirtInShaft() {
    std::optional<Vec3> highest = DirtAlong({{}, Axis::Down}, FarthestSight);
    for (int yaw = 0; yaw < 360; yaw += 30) {
        for (const float radius : {ShaftRadius, ShaftRadius / 2}) {
            const Vec3 above = FromEuler({0, yaw, 0}) * Axis::Forward * radius;
            // Negating the height makes the highest hit the cheapest. One remaining ledge under
            // either ring is enough to keep the result from being empty.
            KeepBetter(highest, DirtAlong({above, Axis::Down}, FarthestSight), [](Vec3 point) { return -point.y; });
        }
    }
    return highest;
}

std::optional<Vec3> NearestWall(float floor) {
    std::optional<Vec3> nearest;
    for (int yaw = 0; yaw < 360; yaw += 15) {
        for (const int pitch : {-60, -45, -30, -15, 0, 10, 20, 35, 50}) {
            const std::optional<Vec3> dirt =
                DirtAlong({Eyes(), FromEuler({pitch, yaw, 0}) * Axis::Forward}, FarthestSight);
            // Keeps the chamber's floor from being dug away: with a floor at -9, hits below -8.8
            // are ignored.
            if (!dirt || dirt->y < floor + Unevenness) continue;
            if (dirt->y > Eyes().y + 1 && DistanceFromEyes(*dirt) > ArmsLength)
                continue; // Walking brings it no nearer.
            // One unit lower is worth two units of distance. Dirt 2 away at height -5 costs -8,
            // and dirt 3 away at -6 costs -9 and wins.
            KeepBetter(nearest, dirt, [](Vec3 point) { return DistanceFromEyes(point) + 2 * point.y; });
        }
    }
    return nearest;
}

std::optional<Vec3> DirtOnLid(CoffinObject& coffin) {
    const Bounds lid = coffin.GetNode().Find("Cross")->GetComponent<MeshRenderer>()->WorldBounds();
    std::optional<Vec3> deepest;
    for (const float x : {-1.0f, 0.0f, 1.0f}) {
        for (const float z : {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f}) {
            // Samples a grid of fifteen points just above the top face. One of them is returned
            // even when the lid lies bare, so a result does not prove that dirt is left.
            KeepBetter(deepest, lid.center + lid.extents * Vec3(x, 1, z) + Axis::Up * 0.1f, Terrain::SignedDistance);
        }
    }
    return deepest;
}

} // namespace underbunk::Survey
