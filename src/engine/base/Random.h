#pragma once

#include <cstdint>

namespace underbunk {

/// A stream of random numbers that is the same for a seed on every platform.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : _state(seed) {}

    std::uint64_t Next();
    /// Both ends included.
    float Range(float min, float max);
    /// The upper end excluded; an empty range gives min.
    int Range(int min, int max);

private:
    std::uint64_t _state;
};

/// The game's one stream. What only shows or sounds (particles, shakes) keeps a RandomStream of its
/// own, so that a run with a window plays like one without.
namespace Random {
void Seed(std::uint64_t seed);
float Range(float min, float max);
int Range(int min, int max);
} // namespace Random

} // namespace underbunk
