/*
 * Turns passing time into a small shaking rotation. Each Euler angle reads its own row of Perlin
 * noise at a shared phase, so the three move independently.
 */
#include "engine/render/camera/CameraNoise.h"

#include "engine/io/Fields.h"

#include <glm/gtc/noise.hpp>

#include <cmath>

namespace underbunk {

void CameraNoise::Describe(Fields& fields) {
    fields.Optional("amplitude", _amplitude);
    fields.Optional("frequency", _frequency);
    fields.Optional("amplitudeGain", _amplitudeGain);
    fields.Optional("frequencyGain", _frequencyGain);
}

Quat CameraNoise::Advance(float seconds) {
    if (_amplitudeGain == 0 || _frequencyGain == 0) return {};

    constexpr float NoisePeriod = 289;
    // The noise repeats after this period, so wrapping causes no jump, and a small phase keeps its
    // float precision.
    _phase = std::fmod(_phase + seconds * _frequency * _frequencyGain, NoisePeriod);
    // The noise stays within about a half, and is 0 on whole coordinates.
    const auto channel = [this](float row) { return 2 * glm::perlin(Vec2(_phase, row)); };
    return FromEuler(Vec3(channel(0.37f), channel(7.61f), channel(19.43f)) * _amplitude * _amplitudeGain);
}

} // namespace underbunk
