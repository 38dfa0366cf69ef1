#pragma once

#include "engine/scene/Node.h"

#include <optional>

namespace underbunk {
class CoffinObject;
} // namespace underbunk

/// Where the dirt is that the player wants out of the way. Each answer is a point on its surface.
namespace underbunk::Survey {

/// Bumps of this height he walks over.
inline constexpr float Unevenness = 0.2f;
inline constexpr float ArmsLength = 2.2f;

Vec3 Eyes();

/// The first between his eyes and the point, or just beyond it.
std::optional<Vec3> DirtInLineWith(Vec3 point);
/// What his body would bump into on a straight walk.
std::optional<Vec3> DirtOnTheWayTo(Vec3 place);
/// Something low but steep, such as the rim of the pit that a find leaves.
bool IsKerbOnTheWayTo(Vec3 place);
/// Wherever it presses on him most, from his soles up, where he stands or on the short way to the place: a
/// groove narrower than his feet holds him as fast as a wall.
std::optional<Vec3> DirtTouchingBody(Vec3 place);
/// Absent once the shaft is open into the drain.
std::optional<Vec3> HighestDirtInShaft();
/// Above the floor. He prefers low dirt, where the better finds lie.
std::optional<Vec3> NearestWall(float floor);
/// The point just over the lid that lies deepest in the dirt.
std::optional<Vec3> DirtOnLid(CoffinObject& coffin);

} // namespace underbunk::Survey
