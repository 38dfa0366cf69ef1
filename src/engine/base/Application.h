#pragma once

#include "engine/base/Engine.h"
#include "engine/base/Log.h"

#include <string>

namespace underbunk {

/// What the game asks of, and tells, the program that runs it.
struct Application {
    static Application& Current() { return Engine::State<Application>(); }

    /// Reports that the game cannot run. The first reason is kept for the player and the exit code.
    void Fail(const std::string& reason) {
        Log::Error(reason);
        if (failure.empty()) failure = reason;
    }

    int targetFrameRate = 0; ///< 0 leaves the pace to the display.
    /// While something covers the game: from the next frame on, game time stands still and nothing
    /// updates, waits or tweens. Fingers, sound and drawing go on.
    bool isSuspended = false;
    bool isCursorLocked = false;
    std::string failure;
};

} // namespace underbunk
