#pragma once

#include "engine/base/Strings.h"

#include <locale>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

// The servers send every number as text, some of them wider than the game's own.

namespace underbunk {

/// Reads the whole text, blanks round it aside, the same in every locale.
template <class Number>
std::optional<Number> FindNumber(std::string_view text) {
    std::istringstream stream{std::string(Trim(text))};
    stream.imbue(std::locale::classic());
    Number value{};
    if (!(stream >> value) || !stream.eof()) return std::nullopt;
    return value;
}

/// Throws std::invalid_argument for a text that is no such number.
template <class Number>
Number RequireNumber(std::string_view text) {
    if (const std::optional<Number> value = FindNumber<Number>(text)) return *value;
    throw std::invalid_argument("\"" + std::string(text) + "\" is not a number of the expected kind");
}

} // namespace underbunk
