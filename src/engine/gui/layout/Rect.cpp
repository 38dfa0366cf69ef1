/*
 * Reads the rules by which a node is placed from content, and lets code fix its size.
 */
#include "engine/gui/layout/Rect.h"

#include "engine/base/Numbers.h"
#include "engine/io/Fields.h"

namespace underbunk {
namespace {

Extent ReadExtent(const ContentValue& source) {
    // Auto cannot be written in content; it is what remains when no size is given.
    if (!source.Raw().is_string()) return {Extent::Kind::Units, source.As<float>()};
    const auto text = source.As<std::string>();
    if (text == "fill") return {Extent::Kind::Fill};
    if (text == "fit") return {Extent::Kind::Fit};
    const auto percent = text.ends_with('%') ? ParseFloat(text.substr(0, text.size() - 1)) : std::nullopt;
    if (!percent) source.Fail(R"(a size is a number, a percentage, "fill" or "fit")");
    // The number is kept as written, so "40%" is stored as 40 and arranging divides by 100.
    return {Extent::Kind::Percent, *percent};
}

std::array<Extent, 2> ReadExtents(const ContentValue& source) {
    // A single value serves both sides, so "50%" means half the width by half the height.
    const std::vector<ContentValue> sides = source.Raw().is_array() ? source.Items() : std::vector{source, source};
    if (sides.size() != 2) source.Fail("a size has a width and a height");
    return {ReadExtent(sides[0]), ReadExtent(sides[1])};
}

} // namespace

void Rect::Describe(Fields& fields) {
    fields.Optional("anchor", _rules.anchor);
    fields.Optional("align", _rules.align);
    fields.Optional("pivot", _rules.pivot);
    fields.Optional("offset", _rules.offset);
    if (const auto size = fields.Claim("size")) _rules.size = ReadExtents(*size);
    fields.Optional("minSize", _rules.minSize);
    fields.Optional("maxSize", _rules.maxSize);
    fields.Optional("margin", _rules.margin);
    fields.Optional("safeArea", _rules.keepsToSafeArea);
    fields.Optional("floating", _rules.isFloating);
    fields.Optional("clip", _rules.clipsChildren);
}

// Both sides become fixed units, though minSize and maxSize still limit them.
void Rect::SetSize(Vec2 units) { _rules.size = {{{Extent::Kind::Units, units.x}, {Extent::Kind::Units, units.y}}}; }

} // namespace underbunk
