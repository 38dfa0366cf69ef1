#pragma once

#include "engine/base/Color.h"
#include "engine/gui/layout/Area.h"

#include <optional>
#include <string_view>
#include <vector>

namespace underbunk {

struct Sprite;

/// One character or inline sprite of a rich text.
struct TextSymbol {
    char32_t character = 0;
    const Sprite* sprite = nullptr;
    std::optional<Color> color;
    bool isBold = false;
    bool isStruck = false;
};

/// Understands <color=..>, <b>, <s>, <br>, <sprite index=N> and <sprite name=..>. Any other tag shows
/// as it is written, a sprite that does not exist as nothing, and a byte that is not UTF-8 as "?".
std::vector<TextSymbol> ParseRichText(std::string_view text);

/// A text broken into lines. All lengths are in ems.
struct TextBlock {
    static constexpr float LineHeight = 1.2f;
    /// From the top of a line to its baseline, such that capitals stand in its middle.
    static constexpr float Baseline = 0.96f;
    static constexpr float SpriteSize = 1.25f;

    struct Item {
        TextSymbol symbol;
        float x = 0;
        float advance = 0;
    };
    struct Line {
        std::vector<Item> items;
        float width = 0;
    };

    /// Breaks after blanks and hyphens, and within a word only when that is wider than a line.
    static TextBlock Wrap(const std::vector<TextSymbol>& symbols, float maxWidth);

    Vec2 Size() const;

    std::vector<Line> lines;
    bool hasBrokenWord = false;
};

} // namespace underbunk
