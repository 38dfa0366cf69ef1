#pragma once

#include "core/records/VfxEffectDataSO.h"
#include "engine/Scripting.h"
#include "engine/terrain/Carve.h"

// What blows have in common, whether they hit dirt, a tile or a coffin.

namespace underbunk {

inline constexpr float LightJolt = 0.5f;
inline constexpr float HardJolt = 2;

/// Shakes the player's camera for a moment.
void JoltView(float force);

/// Spawns the effect pointing upwards.
void ThrowUpDebris(VfxEffectType effect, Vec3 position);

/// Takes dirt away with none of a stroke's consequences: no find, no pile, no energy.
void ClearDirt(Vec3 position, float size, float opacity, TerrainBrush brush = TerrainBrush::Sphere);

/// Throws a node with a Rigidbody up and away from the point.
void BlowAway(const Node& piece, Vec3 from);

/// Shrinks the node to nothing after the delay.
Tween& ShrinkAway(Node& piece, float delay);

} // namespace underbunk
