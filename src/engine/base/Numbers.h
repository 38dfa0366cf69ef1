#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace underbunk {

/// 2.5 gives 2 and 3.5 gives 4. Saturates beyond the range of int; NaN gives 0.
int RoundHalfToEven(float value);

/// Up to seven significant digits, no trailing zeros, the same in every locale.
std::string ToText(float value);

/// Both read the whole text, blanks round it aside, the same in every locale.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

} // namespace underbunk
