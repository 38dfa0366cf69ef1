#pragma once

#include "engine/gui/canvas/CanvasGroup.h"

namespace underbunk {

/// Dims a touch control that would do nothing now.
inline void ShowAvailability(CanvasGroup& control, bool isAvailable) {
    constexpr float UnavailableAlpha = 0.5f;
    control.SetAlpha(isAvailable ? 1 : UnavailableAlpha);
}

} // namespace underbunk
