/*
 * Draws numbers by scrambling a 64-bit counter; the free functions share one stream, kept as
 * Engine state, and seeding replaces it.
 */
#include "engine/base/Random.h"

#include "engine/base/Engine.h"

#include <cmath>

namespace underbunk {

// SplitMix64.
std::uint64_t RandomStream::Next() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

float RandomStream::Range(float min, float max) {
    constexpr float Largest24BitNumber = 0xFFFFFF;
    // The top 24 bits fit a float exactly, so the quotient runs from 0 to 1, both reached.
    return std::lerp(min, max, static_cast<float>(Next() >> 40) / Largest24BitNumber);
}

int RandomStream::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, since max - min can overflow an int: from -2147483648 to 2147483647 the span
    // is 4294967295.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

void Random::Seed(std::uint64_t seed) { Engine::State<RandomStream>() = RandomStream(seed); }

float Random::Range(float min, float max) { return Engine::State<RandomStream>().Range(min, max); }

int Random::Range(int min, int max) { return Engine::State<RandomStream>().Range(min, max); }

} // namespace underbunk
