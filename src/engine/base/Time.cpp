/*
 * Keeps the frame's clocks. BeginFrame adds the frame's length to them; TakeFixedStep then takes
 * one due step a call until it returns false, and what is left over places the frame between two
 * steps.
 */
#include "engine/base/Time.h"

#include "engine/base/Application.h"
#include "engine/base/Engine.h"

#include <algorithm>

namespace underbunk {
namespace {

struct FrameClock {
    float deltaTime = Time::VirtualDeltaTime;
    double sinceStart = 0;
    double realSinceStart = 0;
    double sinceFixedStep = 0;
    std::int64_t frameCount = 0;
};

const EngineLocal<FrameClock> frameClock;

} // namespace

float Time::DeltaTime() { return frameClock->deltaTime; }

double Time::SinceStart() { return frameClock->sinceStart; }

double Time::RealSinceStart() { return frameClock->realSinceStart; }

std::int64_t Time::FrameCount() { return frameClock->frameCount; }

float Time::FixedStepFraction() { return static_cast<float>(frameClock->sinceFixedStep / FixedDeltaTime); }

void Time::BeginFrame(float seconds) {
    FrameClock& clock = *frameClock;
    // A suspended game stands still, though realSinceStart goes on.
    clock.deltaTime = Application::Current().isSuspended ? 0 : std::clamp(seconds, 0.0f, MaxDeltaTime);
    clock.sinceStart += clock.deltaTime;
    clock.realSinceStart += std::max(seconds, 0.0f);
    clock.sinceFixedStep += clock.deltaTime;
    ++clock.frameCount;
}

bool Time::TakeFixedStep() {
    if (frameClock->sinceFixedStep < FixedDeltaTime) return false;
    // The rest carries over: two frames of 1/60 s make 0.033, which is one step and leaves 0.013,
    // a fraction of 0.67.
    frameClock->sinceFixedStep -= FixedDeltaTime;
    return true;
}

} // namespace underbunk
