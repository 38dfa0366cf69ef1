/*
 * Breaks symbols into lines for a given width. Every line is laid out twice with the same append
 * step: on a scratch line to find its end, then for keeping, because the search may run past the
 * break it settles on. Positions and widths start from zero on each line.
 */
#include "engine/gui/text/TextBlock.h"

#include "engine/gui/text/Font.h"

#include <algorithm>

namespace underbunk {
namespace {

/// Text that was measured for a width must fit into it again, whatever the rounding.
constexpr float WidthTolerance = 0.01f;

void Append(TextBlock::Line& line, const TextSymbol& symbol, const Font& font) {
    float x = 0;
    if (!line.items.empty()) {
        const TextBlock::Item& last = line.items.back();
        x = last.x + last.advance + font.Kerning(last.symbol.character, symbol.character);
    }
    // The weight is gained on both sides, so a bold letter takes 0.03 ems more.
    const float weight = symbol.isBold ? 2 * TextBlock::BoldWeight : 0;
    line.items.push_back({symbol, x, symbol.sprite ? TextBlock::SpriteSize : font.Advance(symbol.character) + weight});
    // A blank widens the line only once something else follows it, so blanks at the end never
    // cause a break.
    if (symbol.character != ' ') line.width = x + line.items.back().advance;
}

/// A price stays with its icon, and French punctuation with its word.
bool MayBreakBefore(const std::vector<TextSymbol>& symbols, std::size_t index) {
    const char32_t before = symbols[index - 1].character;
    // For an icon, a blank and "50", the icon stands two places before the "5", so no break is
    // allowed there.
    const bool followsIcon = index >= 2 && symbols[index - 2].sprite;
    // Refusing a break before a blank also keeps a run of blanks together at the end of its line.
    const bool clings = std::u32string_view(U" !?:;").find(symbols[index].character) != std::u32string_view::npos;
    return (before == ' ' || before == '-') && !followsIcon && !clings;
}

struct LineEnd {
    std::size_t index = 0;
    bool isWithinWord = false;
};

LineEnd FindLineEnd(const std::vector<TextSymbol>& symbols, std::size_t start, float maxWidth, const Font& font) {
    TextBlock::Line line;
    std::optional<std::size_t> lastBreak;
    std::size_t index = start;
    for (; index < symbols.size() && symbols[index].character != '\n'; ++index) {
        if (index > start && MayBreakBefore(symbols, index)) lastBreak = index;
        Append(line, symbols[index], font);
        // The first symbol is accepted however narrow the limit is, so each line takes at least
        // one and Wrap cannot stall. Without an earlier break, the line ends just before the
        // symbol that ran over.
        if (index > start && line.width > maxWidth + WidthTolerance) return {lastBreak.value_or(index), !lastBreak};
    }
    return {index};
}

} // namespace

TextBlock TextBlock::Wrap(const std::vector<TextSymbol>& symbols, float maxWidth) {
    const Font& font = Font::Get();
    TextBlock block;
    for (std::size_t next = 0; next < symbols.size();) {
        const LineEnd end = FindLineEnd(symbols, next, maxWidth, font);
        block.hasBrokenWord = block.hasBrokenWord || end.isWithinWord;
        Line& line = block.lines.emplace_back();
        for (; next < end.index; ++next) Append(line, symbols[next], font);
        // The newline is skipped, not kept as an item. Two in a row give an empty line, but one at
        // the very end adds none.
        if (next < symbols.size() && symbols[next].character == '\n') ++next;
    }
    return block;
}

Vec2 TextBlock::Size() const {
    float width = 0;
    for (const Line& line : lines) width = std::max(width, line.width);
    return {width, static_cast<float>(lines.size()) * LineHeight};
}

} // namespace underbunk
