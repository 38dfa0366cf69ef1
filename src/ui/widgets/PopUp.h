#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"

namespace underbunk {

/// Shows a window by letting it grow out of nothing.
inline void PopUp(Node& window, float duration = 0.15f) {
    KillTweens(window);
    window.SetLocalScale(0);
    window.SetActive(true);
    TweenScale(window, 1, duration).ThenKillTweens();
}

} // namespace underbunk
