#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"

#include <glm/gtc/color_space.hpp>

// Light adds up and multiplies in linear amounts, which is not how a designer picks a colour.

namespace underbunk {

inline Vec3 ToLinear(Color color) { return glm::convertSRGBToLinear(Vec3(color.r, color.g, color.b)); }

inline Color FromLinear(Vec3 amounts) {
    // Unlike the library's inverse, this takes 1 to exactly 1.
    const auto channel = [](float amount) {
        return amount <= 0.0031308f ? amount * 12.92f : 1 + 1.055f * (glm::pow(amount, 1 / 2.4f) - 1);
    };
    return {channel(amounts.r), channel(amounts.g), channel(amounts.b)};
}

} // namespace underbunk
