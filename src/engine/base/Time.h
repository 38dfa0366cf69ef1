#pragma once

#include <cstdint>

namespace underbunk {

/// The game's time, in seconds. It moves only when the Engine steps.
class Time {
public:
    static constexpr float FixedDeltaTime = 0.02f;
    static constexpr float MaxDeltaTime = 1.0f / 3;
    /// The length of a frame where no real clock sets the pace.
    static constexpr float VirtualDeltaTime = 1.0f / 60;

    /// The length of this frame, at most MaxDeltaTime.
    static float DeltaTime();
    static double SinceStart();
    /// Like SinceStart, but long frames count in full.
    static double RealSinceStart();
    /// 1 during the first frame.
    static std::int64_t FrameCount();
    /// How far this frame lies between the last fixed step and the next, from 0 to 1.
    static float FixedStepFraction();

private:
    friend class Engine;

    static void BeginFrame(float seconds);
    static bool TakeFixedStep();
};

} // namespace underbunk
