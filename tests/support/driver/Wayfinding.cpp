/*
 * Answers where he can stand, walk and aim by probing the physics world and the navigation mesh
 * around the player's present position. Nothing is kept between calls, so an answer holds only
 * until something moves. CanStandAt is the base of the rest: ClearHeading uses it for each step,
 * StandingPlaceFor and NearestLedge for whole places. Above ground the floor lies at height 0, and
 * what is more than a step below it counts as underground.
 */
#include "support/driver/Wayfinding.h"

#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "player/PlayerManager.h"
#include "player/interaction/InteractionHandler.h"

#include <algorithm>
#include <limits>

namespace underbunk::Wayfinding {
namespace {

constexpr float StepHeight = 0.3f;
constexpr float StepLength = 0.3f;
constexpr float OffMeshReach = 1.2f;
constexpr float NicheDetour = 2;
constexpr float BodyClearance = 0.27f;
/// Keeps him from aiming at the very edge of his reach.
constexpr float ReachMargin = 0.15f;

LayerMask AllButPlayer() { return LayerMask::AllBut(Player().GetNode().Layer()); }

/// Nearest first.
std::vector<Vec3> PlacesRound(Vec3 centre, std::initializer_list<float> radii) {
    std::vector<Vec3> places;
    for (const float radius : radii) {
        // Eighteen places for each radius, 20 degrees apart. The order is only nearest first if
        // the radii are passed in ascending order.
        for (int yaw = 0; yaw < 360; yaw += 20)
            places.push_back(centre + FromEuler({0, yaw, 0}) * Axis::Forward * radius);
    }
    return places;
}

/// The middle first, then points towards its sides and corners.
std::vector<Vec3> PointsIn(const Bounds& box) {
    // Shares of the half size, so 0.7 stays clear of the faces. The three axes give 27 points,
    // beginning with the centre.
    constexpr std::array Shares{0.0f, 0.7f, -0.7f};
    std::vector<Vec3> points;
    for (const float x : Shares) {
        for (const float z : Shares) {
            for (const float y : Shares) points.push_back(box.center + box.extents * Vec3(x, y, z));
        }
    }
    return points;
}

/// He can stand there, and a little to every side of it.
bool IsRoomy(Vec3 place) { return CanStandAt(place) && std::ranges::all_of(PlacesRound(place, {0.2f}), CanStandAt); }

/// Infinite where the way ends short of the place.
float LengthOfWayTo(Vec3 place) {
    float length = 0;
    Vec3 from = Feet();
    for (const Vec3& corner : RouteTo(place)) length += glm::distance(std::exchange(from, corner), corner);
    // The route may stop at the edge of the mesh. An infinite length never beats the best way so
    // far, so StandingPlaceFor drops such a place.
    return glm::length(Horizontal(from - place)) < StepLength ? length : std::numeric_limits<float>::infinity();
}

} // namespace

Vec3 Feet() { return Player().Position() + Axis::Down * PlayerObject::OriginHeight; }

LayerMask WhatStopsHim() {
    return {AllButPlayer().bits & ~Player().GetRigidbody()->GetProperties().ignoredLayers.bits};
}

bool IsUnderground(Vec3 place) { return place.y < -StepHeight; }

bool CanStandAt(Vec3 place) {
    const auto isFreeAt = [&](float height) {
        return Physics::OverlapSphere(place + Axis::Up * height, BodyClearance, WhatStopsHim()).empty();
    };
    // The ray finds floor from 0.3 m above the place to 0.3 m below it. The lower sphere has its
    // centre at 0.57 m and a radius of 0.27 m, so it begins at 0.3 m and anything lower counts as
    // a step, not an obstacle.
    return Physics::Raycast({place + Axis::Up * StepHeight, Axis::Down}, 2 * StepHeight, WhatStopsHim()) &&
           isFreeAt(StepHeight + BodyClearance) && isFreeAt(PlayerObject::OriginHeight);
}

std::vector<Vec3> RouteTo(Vec3 goal) {
    const WalkableArea* area = Navigation::Current().area;
    // In the hole the mesh is of no use, so he heads straight for the goal.
    if (!area || IsUnderground(Feet())) return {goal};
    std::vector<Vec3> corners = area->FindPath(Feet(), {goal.x, 0, goal.z});
    // The mesh leaves out the hole, and keeps further from the walls than he has to.
    const bool isJustOffTheMesh = glm::length(Horizontal(corners.back() - goal)) < OffMeshReach && CanStandAt(goal);
    // For a goal in the hole this adds the last leg, off the mesh and over the drop.
    if (IsUnderground(goal) || isJustOffTheMesh) corners.push_back(goal);
    return corners;
}

Vec3 ClearHeading(Vec3 goal, Vec3 lastHeading) {
    const Vec3 way = Horizontal(goal - Feet());
    const Vec3 straight = glm::normalize(way);
    if (IsUnderground(Feet()) || IsUnderground(goal)) return straight;

    // The sign tells on which side of the straight way he last went. Trying that side first keeps
    // him from swinging to and fro before an obstacle. A last heading of zero gives side 1.
    const int side = glm::cross(straight, lastHeading).y < 0 ? -1 : 1;
    for (const int turn : {0, 25, 50, 75, 100, -25, -50, -75, -100}) {
        const Vec3 heading = FromEuler({0, side * turn, 0}) * straight;
        if (CanStandAt(Feet() + heading * std::min(StepLength, glm::length(way)))) return heading;
    }
    // With all nine headings blocked he pushes straight on, and the deadline in SteerTo ends the
    // attempt.
    return straight;
}

std::optional<Vec3> AimPoint(Node& object, Vec3 eyes) {
    const float reach = Player().GetInteractionHandler()->Reach() - ReachMargin;
    for (const Ref<Collider>& collider : object.GetComponentsInChildren<Collider>()) {
        if (!collider->IsActiveAndEnabled() || collider->IsTrigger()) continue;
        for (const Vec3& point : PointsIn(collider->WorldBounds())) {
            // The mask is wider than WhatStopsHim: loose things that he can walk through still
            // block his view.
            const auto hit = Physics::Raycast({eyes, glm::normalize(point - eyes)}, reach, AllButPlayer());
            if (hit && hit->node.Get() == &object) return point;
        }
    }
    return std::nullopt;
}

std::optional<Vec3> StandingPlaceFor(Node& object) {
    const Vec3 eyesOverFeet = Player().GetCameraTransform().Position() - Feet();
    const Ref<Collider> collider = object.GetComponentInChildren<Collider>();
    const Vec3 centre = collider ? collider->WorldBounds().center : object.Position();

    std::optional<Vec3> best;
    float shortestWay = std::numeric_limits<float>::infinity();
    for (const Vec3& place : PlacesRound({centre.x, Feet().y, centre.z}, {0.9f, 1.3f, 1.8f, 2.6f})) {
        // The eyes are moved along with the feet, to test the view from a place before he goes
        // there.
        if (!CanStandAt(place) || !AimPoint(object, place + eyesOverFeet)) continue;
        // Standing closer is worth a few more steps: from the edge of his reach a small slip loses the object.
        // So is keeping out of niches, where he may stick on the way in.
        const float way =
            LengthOfWayTo(place) + 2 * glm::length(Horizontal(place - centre)) + (IsRoomy(place) ? 0 : NicheDetour);
        if (way < shortestWay) std::tie(best, shortestWay) = std::pair(place, way);
    }
    return best;
}

std::optional<Vec3> NearestLedge() {
    // Taken at floor height whatever the height of his feet, so he can still hang in the hole. The
    // first roomy place is also the nearest.
    const std::vector<Vec3> places = PlacesRound(Horizontal(Feet()), {0.6f, 1.0f, 1.4f});
    const auto found = std::ranges::find_if(places, IsRoomy);
    return found == places.end() ? std::nullopt : std::optional(*found);
}

} // namespace underbunk::Wayfinding
