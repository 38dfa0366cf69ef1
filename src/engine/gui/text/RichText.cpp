/*
 * Turns tagged text into a flat list of symbols, each carrying the color, weight and strike in
 * force where it stands. The parser eats its view from the front: it first tries a tag and,
 * failing that, takes one UTF-8 character, so a refused tag comes out letter by letter. Bold and
 * strike are plain switches, while colors form a stack.
 */
#include "engine/gui/text/RichText.h"

#include "engine/base/Numbers.h"
#include "engine/gui/graphics/Sprite.h"

#include <bit>

namespace underbunk {
namespace {

/// Takes one character off the front of the text.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    // One leading 1 bit marks a continuation byte without its lead, and more than four start no
    // sequence. Only this byte is used up.
    if (length == 1 || length > 4) return '?';

    // For the bytes C3 A9 the length is 2, the lead keeps 3, and 3 << 6 | 0x29 gives 0xE9.
    char32_t character = lead & (0x7FU >> length);
    for (int count = 1; count < length; ++count) {
        // The offending byte stays in the text, so a cut sequence does not swallow the letter
        // after it.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return '?';
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

/// What follows the prefix, without quotes round it.
std::optional<std::string_view> ValueAfter(std::string_view prefix, std::string_view tag) {
    if (!tag.starts_with(prefix)) return std::nullopt;
    tag.remove_prefix(prefix.size());
    // The length check keeps a single quote mark from counting as both the opening and the closing
    // one.
    return tag.size() >= 2 && tag.front() == '"' && tag.back() == '"' ? tag.substr(1, tag.size() - 2) : tag;
}

class RichTextParser {
public:
    std::vector<TextSymbol> Parse(std::string_view text) {
        while (!text.empty()) {
            if (TakeTag(text)) continue;
            const char32_t character = TakeCharacter(text);
            // Other control characters vanish, so "\r\n" gives a single line break.
            if (character >= ' ' || character == '\n') Add(character);
            if (character == '\t') Add(' ');
        }
        return std::move(_symbols);
    }

private:
    bool TakeTag(std::string_view& text) {
        constexpr std::size_t LongestTag = 96;
        // The closing bracket must be among the first 96 bytes, counted from the opening one;
        // otherwise "<" is ordinary text.
        const std::size_t end = text.front() == '<' ? text.substr(0, LongestTag).find('>') : std::string_view::npos;
        if (end == std::string_view::npos || !Obey(text.substr(1, end - 1))) return false;
        text.remove_prefix(end + 1);
        return true;
    }

    bool Obey(std::string_view tag) {
        if (tag == "b" || tag == "/b") {
            _isBold = tag == "b";
        } else if (tag == "s" || tag == "/s") {
            _isStruck = tag == "s";
        } else if (tag == "br") {
            Add('\n');
        } else if (tag == "/color") {
            // A closing tag too many is swallowed without effect.
            if (!_colors.empty()) _colors.pop_back();
        } else if (const auto color = Color::Parse(ValueAfter("color=", tag).value_or(""))) {
            _colors.push_back(*color);
        } else if (const auto index = ValueAfter("sprite index=", tag)) {
            AddSprite(Sprite::Inline(ParseInt(*index).value_or(-1)));
        } else if (const auto name = ValueAfter("sprite name=", tag)) {
            AddSprite(Sprite::Find(*name));
        } else {
            return false;
        }
        return true;
    }

    void AddSprite(const Sprite* sprite) {
        if (sprite) Add(0, sprite);
    }

    void Add(char32_t character, const Sprite* sprite = nullptr) {
        const auto color = _colors.empty() ? std::nullopt : std::optional(_colors.back());
        _symbols.push_back({character, sprite, color, _isBold, _isStruck});
    }

    std::vector<TextSymbol> _symbols;
    std::vector<Color> _colors;
    bool _isBold = false;
    bool _isStruck = false;
};

} // namespace

std::vector<TextSymbol> ParseRichText(std::string_view text) { return RichTextParser().Parse(text); }

} // namespace underbunk
