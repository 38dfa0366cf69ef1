/*
 * Bends a fraction from 0 to 1 into the progress of a movement; nothing is clamped.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace underbunk {
namespace {

float Squared(float value) { return value * value; }

/// A fall and three ever smaller hops, all parabolas of one curvature.
float Bounce(float fraction) {
    // The fall takes 1 unit of time and the hops 1, 0.5 and 0.25, 2.75 in all. The first hop dips
    // to 0.75 at 1.5 and is back at 1 at 2.
    const float time = fraction * 2.75f;
    if (time < 1) return Squared(time);
    if (time < 2) return Squared(time - 1.5f) + 0.75f;
    if (time < 2.5f) return Squared(time - 2.25f) + 0.9375f;
    return Squared(time - 2.625f) + 0.984375f;
}

} // namespace

float Eased(Ease ease, float fraction) {
    constexpr float Overshoot = 1.70158f;
    const float rest = 1 - fraction;
    switch (ease) {
    case Ease::Linear: return fraction;
    case Ease::InQuad: return Squared(fraction);
    case Ease::OutQuad: return 1 - Squared(rest);
    case Ease::InOutQuad: return fraction < 0.5f ? 2 * Squared(fraction) : 1 - 2 * Squared(rest);
    case Ease::InOutSine: return (1 - std::cos(fraction * std::numbers::pi_v<float>)) / 2;
    // Passes the goal and returns: halfway it is at about 1.09.
    case Ease::OutBack: return 1 - Squared(rest) * ((Overshoot + 1) * rest - Overshoot);
    // OutBounce run backwards and upside down.
    case Ease::InBounce: return 1 - Bounce(rest);
    case Ease::OutBounce: return Bounce(fraction);
    }
    return fraction;
}

} // namespace underbunk
