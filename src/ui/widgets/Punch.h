#pragma once

#include "engine/Scripting.h"

namespace underbunk {

/// Draws the eye to a node that has changed. A punch that still runs is taken back first.
inline void Punch(Node& node, float strength = 0.15f, float duration = 0.15f) {
    RewindAndKillTweens(node);
    TweenPunchScale(node, strength, duration).ThenKillTweens();
}

} // namespace underbunk
