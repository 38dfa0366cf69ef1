/*
 * Turns text into colours and colours into hex digits, and blends two colours channel by channel.
 */
#include "engine/base/Color.h"

#include "engine/base/Numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <utility>

namespace underbunk {
namespace {

constexpr std::array<std::pair<std::string_view, Color>, 6> NamedColors{{
    {"white", Colors::White},
    {"black", Colors::Black},
    {"red", Colors::Red},
    {"green", Colors::Green},
    {"blue", Colors::Blue},
    {"yellow", Colors::Yellow},
}};

} // namespace

// Names must match exactly, in lower case; anything else has to be a # with six or eight hex
// digits.
std::optional<Color> Color::Parse(std::string_view text) {
    for (const auto& [name, color] : NamedColors) {
        if (name == text) return color;
    }
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;

    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so "#12G456" ends early and is
    // refused.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // Six digits get a full alpha: "#FF8000" becomes FF8000FF, whose green is 128 / 255.
    if (text.size() == 7) bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::string Color::ToHex() const {
    // Channels outside 0 to 1 are clamped, since a larger byte would take more than two digits.
    const auto byte = [](float channel) { return RoundHalfToEven(std::clamp(channel, 0.0f, 1.0f) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b));
}

// The fraction is not clamped, so a value beyond 0 to 1 goes past the two colours.
Color Mix(Color from, Color to, float fraction) {
    return {std::lerp(from.r, to.r, fraction), std::lerp(from.g, to.g, fraction), std::lerp(from.b, to.b, fraction),
            std::lerp(from.a, to.a, fraction)};
}

} // namespace underbunk
