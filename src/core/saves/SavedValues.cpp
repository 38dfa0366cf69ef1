#include "core/saves/SavedValues.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

namespace underbunk {
namespace {

/// More than the game ever counts, and far enough from the end of an int that its sums do not overflow.
constexpr double LargestNumber = 1e9;

template <class Number>
bool ReadNumber(const Json& json, Number& value) {
    if (!json.is_number()) return false;
    using Limits = std::numeric_limits<Number>;
    const auto number = json.get<double>();
    const bool isInRange = std::abs(number) <= LargestNumber && (Limits::is_signed || number >= 0);
    if (!isInRange || (Limits::is_integer && number != std::trunc(number))) return false;
    value = static_cast<Number>(number);
    return true;
}

} // namespace

Json WriteSaved(bool value) { return value; }

Json WriteSaved(int value) { return value; }

Json WriteSaved(std::uint32_t value) { return value; }

Json WriteSaved(float value) {
    // By way of its text, for 0.1f as a double would be written 0.10000000149011612.
    return std::isfinite(value) ? Json::parse(fmt::format("{}", value)).get<double>() : 0.0;
}

Json WriteSaved(const std::string& value) { return value; }

Json WriteSaved(const char* value) { return value; }

bool ReadSaved(const Json& json, bool& value) {
    if (json.is_boolean()) value = json.get<bool>();
    return json.is_boolean();
}

bool ReadSaved(const Json& json, int& value) { return ReadNumber(json, value); }

bool ReadSaved(const Json& json, std::uint32_t& value) { return ReadNumber(json, value); }

bool ReadSaved(const Json& json, float& value) { return ReadNumber(json, value); }

bool ReadSaved(const Json& json, std::string& value) {
    if (json.is_string()) value = json.get<std::string>();
    return json.is_string();
}

} // namespace underbunk
