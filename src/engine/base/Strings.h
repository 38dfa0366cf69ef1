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

/// Every byte but letters, digits and "-._~/" as "%XX", so that a path reads as nothing but a path in an
/// address.
std::string PercentEncoded(std::string_view path);

/// Turns each "%XX" back into its byte, as a web server does with the path of an address; a "%" that
/// is not followed by two hex digits stays as it is.
std::string PercentDecoded(std::string_view path);

} // namespace underbunk
