/*
 * Cuts, searches and rewrites text byte by byte. Trim and Split return views that hold only as
 * long as the caller's text does; the others build new strings.
 */
#include "engine/base/Strings.h"

#include <fmt/format.h>

#include <charconv>

namespace underbunk {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // "a,,b" gives "a", "" and "b"; an empty text gives one empty piece, from the push after the
    // loop.
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    }
    return lower;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at 0 for ever, hence the check. What is put in is not
    // searched again: "aa" to "a" turns "aaaa" into "aa".
    for (std::size_t at = text.find(from); at != std::string_view::npos && !from.empty(); at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string PercentEncoded(std::string_view path) {
    constexpr std::string_view Plain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~/";
    std::string encoded;
    for (const char byte : path) {
        if (Plain.find(byte) != std::string_view::npos) {
            encoded += byte;
        } else {
            // Unsigned, or a byte such as 0xC3 would be negative where char is signed, and print
            // with a minus.
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
        }
    }
    return encoded;
}

std::string PercentDecoded(std::string_view path) {
    std::string decoded;
    for (std::size_t index = 0; index < path.size(); ++index) {
        unsigned int byte = 0;
        // Both digits must be consumed: "%4G" stops after the 4, and a closing "%4" is too short,
        // so both stay.
        const bool isEscape =
            path[index] == '%' && index + 2 < path.size() &&
            std::from_chars(path.data() + index + 1, path.data() + index + 3, byte, 16).ptr == path.data() + index + 3;
        if (isEscape) {
            decoded += static_cast<char>(byte);
            // The loop adds the third step. A decoded byte is not read again, so "%2541" gives
            // "%41".
            index += 2;
        } else {
            decoded += path[index];
        }
    }
    return decoded;
}

} // namespace underbunk
