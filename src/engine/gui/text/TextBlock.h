#pragma once

#include "engine/base/Math.h"
#include "engine/gui/text/RichText.h"

#include <vector>

namespace underbunk {

/// A text broken into lines. All lengths are in ems.
struct TextBlock {
    static constexpr float LineHeight = 1.2f;
    /// From the top of a line to its baseline, such that capitals stand in its middle.
    static constexpr float Baseline = 0.96f;
    static constexpr float SpriteSize = 1.25f;
    /// What a bold letter gains on each side.
    static constexpr float BoldWeight = 0.015f;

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
