#pragma once

#include "engine/physics/Physics.h"
#include "engine/scene/Node.h"

#include <optional>
#include <vector>

/// What a player works out with his eyes: where to go, where to stand and where to aim. Places are
/// those of his feet.
namespace underbunk::Wayfinding {

Vec3 Feet();
/// He walks through what is loose.
LayerMask WhatStopsHim();
bool IsUnderground(Vec3 place);
/// There is floor under the place, and room for a body over it.
bool CanStandAt(Vec3 place);

/// The corners of the way from where he stands: along the navigation mesh above ground, else straight.
std::vector<Vec3> RouteTo(Vec3 goal);

/// The direction nearest to that of the goal in which the next step meets no obstacle and no drop.
/// Where both sides would do, it keeps to that of the last heading.
Vec3 ClearHeading(Vec3 goal, Vec3 lastHeading);

/// A point of the object that the look ray reaches from these eyes.
std::optional<Vec3> AimPoint(Node& object, Vec3 eyes);
/// The place with the shortest way to it from which the object can be used.
std::optional<Vec3> StandingPlaceFor(Node& object);
/// The nearest place on the floor round the hole.
std::optional<Vec3> NearestLedge();

} // namespace underbunk::Wayfinding
