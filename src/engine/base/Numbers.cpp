/*
 * Rounds, prints and parses numbers, with an empty result for text that is not wholly a number.
 */
#include "engine/base/Numbers.h"

#include "engine/base/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <locale>
#include <sstream>

namespace underbunk {

int RoundHalfToEven(float value) {
    if (std::isnan(value)) return 0;
    using Limits = std::numeric_limits<int>;
    // Clamping is done in double because a float cannot hold the largest int, and would round it
    // up past the range. Ties go to the even side: 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

// Negative zero equals 0 and so prints without a sign.
std::string ToText(float value) { return value == 0 ? "0" : fmt::format("{:.7g}", value); }

std::optional<int> ParseInt(std::string_view text) {
    text = Trim(text);
    // std::from_chars does not accept a leading plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || rest != end) return std::nullopt;
    return value;
}

std::optional<float> ParseFloat(std::string_view text) {
    std::istringstream stream{std::string(Trim(text))};
    stream.imbue(std::locale::classic());
    float value = 0;
    // Text left over, as in "1.5x", keeps the stream from its end and is refused.
    if (!(stream >> value) || !stream.eof()) return std::nullopt;
    return value;
}

} // namespace underbunk
