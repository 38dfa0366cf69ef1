#pragma once

#include <nlohmann/json.hpp>

#include <string_view>

namespace underbunk {

/// Keeps members in the order in which they were written.
using Json = nlohmann::ordered_json;

/// Parses text that may come from anywhere. Throws a std::exception when it is malformed, or nested
/// so deeply that copying or writing it would overflow the stack.
Json ParseJson(std::string_view text);

/// Compact text. Bytes that are not UTF-8 are replaced rather than refused.
std::string ToJsonText(const Json& json);

} // namespace underbunk
