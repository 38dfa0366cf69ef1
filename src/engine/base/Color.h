#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace underbunk {

/// A colour as a designer picks it (sRGB), each channel from 0 to 1. White unless told otherwise.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// Reads "#RRGGBB", "#RRGGBBAA" or a name such as "red".
    static std::optional<Color> Parse(std::string_view text);

    /// Six upper-case digits, RRGGBB.
    std::string ToHex() const;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    bool operator==(const Color&) const = default;
};

namespace Colors {
inline constexpr Color White{1, 1, 1};
inline constexpr Color Black{0, 0, 0};
inline constexpr Color Red{1, 0, 0};
inline constexpr Color Green{0, 1, 0};
inline constexpr Color Blue{0, 0, 1};
inline constexpr Color Yellow{1, 235.0f / 255, 4.0f / 255};
} // namespace Colors

Color Mix(Color from, Color to, float fraction);

} // namespace underbunk
