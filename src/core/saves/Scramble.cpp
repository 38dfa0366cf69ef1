/*
 * Decodes UTF-8 text one character at a time, combines the code point with characters of the
 * repeated key and encodes it again in as many bytes as before. The key advances per UTF-16 unit,
 * not per byte or character: once up to 0xFFFF, twice beyond. Since lengths never change, a second
 * pass pairs the same units with the same key characters and restores the text.
 */
#include "core/saves/Scramble.h"

#include <bit>
#include <stdexcept>

namespace underbunk {
namespace {

constexpr int BitsPerTrailingByte = 6;
constexpr int BitsPerSurrogate = 10;
constexpr char32_t FirstSurrogatePair = 0x10000;

/// Takes the first character off the text.
char32_t TakeCodePoint(std::string_view& text, std::size_t length) {
    // Keeps the payload bits of the first byte: for a length of 3 the mask is 0x7F >> 3 = 0x0F,
    // which strips the 1110 mark.
    char32_t codePoint = static_cast<unsigned char>(text[0]) & (length == 1 ? 0x7FU : 0x7FU >> length);
    for (const char byte : text.substr(1, length - 1)) {
        const auto bits = static_cast<unsigned char>(byte);
        if ((bits & 0xC0U) != 0x80U) throw std::invalid_argument("The text is not UTF-8");
        codePoint = codePoint << BitsPerTrailingByte | (bits & 0x3FU);
    }
    text.remove_prefix(length);
    return codePoint;
}

std::size_t LengthOfFirstCharacter(std::string_view text) {
    const auto leadingOnes = static_cast<std::size_t>(std::countl_one(static_cast<unsigned char>(text[0])));
    // One leading one marks a continuation byte, which cannot start a character. The last test
    // catches text that is cut off inside a character.
    if (leadingOnes == 1 || leadingOnes > 4 || leadingOnes > text.size())
        throw std::invalid_argument("The text is not UTF-8");
    return leadingOnes == 0 ? 1 : leadingOnes;
}

void AppendCodePoint(std::string& text, char32_t codePoint, std::size_t length) {
    // For a length of 3 this gives 0x1FE0, of which the cast to char keeps the mark 0xE0.
    const char32_t lengthMark = length == 1 ? 0 : 0xFF00U >> length;
    text += static_cast<char>(lengthMark | codePoint >> (length - 1) * BitsPerTrailingByte);
    for (std::size_t left = length - 1; left-- > 0;) {
        text += static_cast<char>(0x80U | (codePoint >> left * BitsPerTrailingByte & 0x3FU));
    }
}

} // namespace

std::string Scramble(std::string_view text, std::string_view key) {
    std::size_t unitIndex = 0;
    const auto nextKeyUnit = [&] { return static_cast<char32_t>(key[unitIndex++ % key.size()]); };

    std::string result;
    result.reserve(text.size());
    while (!text.empty()) {
        // An ASCII key changes the low seven bits of a unit only, so every character keeps its length.
        const std::size_t length = LengthOfFirstCharacter(text);
        char32_t codePoint = TakeCodePoint(text, length);
        if (codePoint >= FirstSurrogatePair) {
            // The first key unit meets the upper ten of the twenty offset bits, as in the high
            // surrogate; the second one, below, meets the lower ten.
            codePoint = ((codePoint - FirstSurrogatePair) ^ nextKeyUnit() << BitsPerSurrogate) + FirstSurrogatePair;
        }
        AppendCodePoint(result, codePoint ^ nextKeyUnit(), length);
    }
    return result;
}

} // namespace underbunk
