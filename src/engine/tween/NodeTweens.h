#pragma once

#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

// Tweens of a node's pose. Durations are seconds, angles degrees.

namespace underbunk {

Tween& TweenPosition(Transform& node, Vec3 to, float duration);
Tween& TweenLocalPosition(Transform& node, Vec3 to, float duration);
Tween& TweenPositionY(Transform& node, float to, float duration);
Tween& TweenLocalPositionY(Transform& node, float to, float duration);

/// Both turn the shortest way.
Tween& TweenRotation(Transform& node, Vec3 toEuler, float duration);
Tween& TweenLocalRotation(Transform& node, Vec3 toEuler, float duration);
/// Adds the turn, about the node's own axes, to its rotation.
Tween& TweenLocalRotationBy(Transform& node, Vec3 euler, float duration);

Tween& TweenScale(Transform& node, Vec3 to, float duration);
Tween& TweenScale(Transform& node, float to, float duration);

/// One arc that rises the given height above the straight line.
Tween& TweenJump(Transform& node, Vec3 to, float height, float duration);
Tween& TweenLocalJump(Transform& node, Vec3 to, float height, float duration);

/// Swings the scale round its rest value, `vibrato` times a second, and ends on it. An elasticity
/// of 1 swings as far below as above.
Tween& TweenPunchScale(Transform& node, float strength, float duration, int vibrato = 10, float elasticity = 1);

/// Rocks the node in random directions, `vibrato` times a second, fading out to where it began.
Tween& TweenShakeRotation(Transform& node, float degrees, float duration, int vibrato = 10);

} // namespace underbunk
