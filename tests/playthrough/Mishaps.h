#pragma once

#include "core/ports/Tutorial.h"
#include "engine/base/Random.h"

#include <map>
#include <optional>

namespace underbunk {

enum class Mishap : std::uint8_t {
    Quit,  ///< He leaves, and the game has its chance to save.
    Kill,  ///< The process ends without warning.
    Lapse, ///< He forgets the guard until he is caught.
};

/// Draws the moments at which things go wrong. It draws by objective rather than by the clock, or
/// the short objectives would hardly ever be hit.
class Mishaps {
public:
    Mishaps(std::uint64_t seed, bool hasRestarts, bool hasLapses)
        : _random(seed), _hasRestarts(hasRestarts), _hasLapses(hasLapses) {}

    /// Times are seconds of play.
    void PlanFor(TutorialStep step, float now);
    std::optional<Mishap> TakeDue(float now);

private:
    void PlanByChance(Mishap mishap, float chance, float earliest, float latest);

    RandomStream _random;
    bool _hasRestarts;
    bool _hasLapses;
    std::multimap<float, Mishap> _planned;
};

} // namespace underbunk
