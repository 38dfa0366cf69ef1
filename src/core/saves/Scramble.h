#pragma once

#include <string>
#include <string_view>

namespace underbunk {

/// Combines the text's UTF-16 units with the repeated key by exclusive or, and so also undoes itself.
/// Both text and result are UTF-8 and may hold NUL; the key is ASCII and not empty.
/// Throws std::invalid_argument for a text that is not UTF-8.
std::string Scramble(std::string_view text, std::string_view key);

} // namespace underbunk
