#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace underbunk {

/// The text without blanks, tabs and line ends round it.
std::string_view Trim(std::string_view text);

/// The pieces between the separators, empty ones included. They point into the text.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// Changes ASCII letters only.
std::string ToLower(std::string_view text);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

} // namespace underbunk
