#pragma once

#include "engine/base/Color.h"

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

} // namespace underbunk
