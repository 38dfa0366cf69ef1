#pragma once

#include <chrono>

namespace underbunk {

/// Paces frames by the real clock.
class FrameClock {
public:
    /// Sleeps until the next frame is due (at once for a rate of 0) and returns the seconds since the last.
    float AwaitFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _lastFrame = Clock::now();
    Clock::time_point _due = _lastFrame;
};

} // namespace underbunk
