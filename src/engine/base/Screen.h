#pragma once

#include "engine/base/Engine.h"
#include "engine/base/Math.h"

namespace underbunk {

/// The surface that the game fills; a run without a window has one too. Screen positions are
/// pixels from the bottom left corner, Y up.
struct Screen {
    static Screen& Current() { return Engine::State<Screen>(); }

    /// What a notch or a rounded corner takes from each side, in pixels.
    struct Insets {
        float left = 0;
        float bottom = 0;
        float right = 0;
        float top = 0;
    };

    Vec2 size{1280, 720};
    float pixelsPerPoint = 1;
    Insets unsafe;
};

} // namespace underbunk
