/*
 * Measures, shrinks and draws one rich text. All layout hangs on a lazily built cache: the parsed
 * symbols and natural width are made on the first question after the text changes, and the height
 * for the last width and the fit for the last room are then kept beside them. Painting fetches the
 * fit for its rectangle and walks its lines twice, first for outlines and then for faces. Lengths
 * inside a block are in ems and become real ones only when multiplied by a font size.
 */
#include "engine/gui/text/Label.h"

#include "engine/gui/drawing/Painter.h"
#include "engine/io/Fields.h"

#include <algorithm>
#include <limits>

namespace underbunk {
namespace {

constexpr float Unbounded = std::numeric_limits<float>::infinity();
constexpr float DefaultLeastFraction = 0.5f;
constexpr float ShrinkStep = 0.95f;

// In ems.
constexpr float OutlineWeight = 0.085f;
constexpr Vec2 OutlineDrop{0, -0.035f};
constexpr float MiddleOfCapitals = 0.36f;
constexpr float StrikeHeight = 0.3f;
constexpr float StrikeThickness = 0.09f;

float WeightOf(const TextSymbol& symbol) { return symbol.isBold ? TextBlock::BoldWeight : 0; }

void PaintFace(Painter& painter, const TextBlock::Item& item, Vec2 pen, float size, Color labelColor) {
    const TextSymbol& symbol = item.symbol;
    // A symbol's own color replaces the label's but still fades with it: alpha 0.5 on a label at
    // 0.5 shows at 0.25.
    const Color color = symbol.color ? symbol.color->WithAlpha(symbol.color->a * labelColor.a) : labelColor;
    const auto band = [&](float height, float thickness) {
        return Area::Around(pen + Vec2(item.advance / 2, height) * size, Vec2(item.advance, thickness) * size);
    };
    if (symbol.sprite) {
        // Only the alpha reaches a sprite; the tint stays white, whatever color tag surrounds it.
        painter.DrawSprite(*symbol.sprite, band(MiddleOfCapitals, item.advance), Colors::White.WithAlpha(color.a));
    } else {
        painter.DrawGlyph(symbol.character, pen, size, WeightOf(symbol), color);
    }
    if (symbol.isStruck) painter.DrawSolid(band(StrikeHeight, StrikeThickness), color);
}

} // namespace

void Label::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Optional("text", _text);
    fields.Optional("size", _fontSize);
    fields.Optional("minSize", _minFontSize);
    fields.Optional("align", _align);
    fields.Optional("wrap", _wraps);
    fields.Optional("outline", _outline);
    if (_minFontSize.value_or(_fontSize) < 1) fields.Fail("a font size is at least 1");
}

void Label::SetText(std::string_view text) {
    if (text == _text) return;
    _text = text;
    // Symbols, width and fit all derive from the text, so they are dropped together.
    _measures.reset();
}

float Label::PreferredWidth() const { return Measured().naturalWidth; }

float Label::PreferredHeight(float width) const {
    Vec2& wrappedSize = Measured().wrappedSize;
    // The initial width of -1 equals no real width, so the first question always wraps. The
    // reference stays valid meanwhile, because WrapAt finds the cache already filled.
    if (wrappedSize.x != width) wrappedSize = {width, WrapAt(_fontSize, width).Size().y * _fontSize};
    return wrappedSize.y;
}

Label::Measures& Label::Measured() const {
    if (!_measures) {
        std::vector<TextSymbol> symbols = ParseRichText(_text);
        const float naturalWidth = TextBlock::Wrap(symbols, Unbounded).Size().x * _fontSize;
        _measures = Measures{.symbols = std::move(symbols), .naturalWidth = naturalWidth};
    }
    return *_measures;
}

TextBlock Label::WrapAt(float fontSize, float width) const {
    // The limit is turned into ems: a width of 300 at size 30 leaves 10 ems, and at size 15 it
    // leaves 20.
    return TextBlock::Wrap(Measured().symbols, _wraps ? width / fontSize : Unbounded);
}

const Label::Fit& Label::FitInto(Vec2 room) const {
    std::optional<Fit>& fit = Measured().fit;
    if (fit && fit->room == room) return *fit;

    const float leastSize = _minFontSize.value_or(_fontSize * DefaultLeastFraction);
    // Tries 30, 28.5, 27.075 and so on, wrapping afresh each time because smaller letters break
    // elsewhere. The clamp makes the last try land exactly on the least size, which ends the loop
    // whether the text fits or not.
    for (float size = _fontSize;; size = std::max(size * ShrinkStep, leastSize)) {
        TextBlock block = WrapAt(size, room.x);
        const Vec2 excess = block.Size() * size - room;
        // An excess of up to 1 is forgiven in each direction. A broken word counts as overflow
        // even if the block fits, so shrinking goes on until words are whole.
        const bool overflows = block.hasBrokenWord || excess.x > 1 || excess.y > 1;
        if (!overflows || size <= leastSize) return fit.emplace(Fit{room, size, std::move(block), overflows});
    }
}

void Label::Paint(Painter& painter, const Area& area) const {
    const Fit& fit = FitInto(area.Size());
    const float size = fit.fontSize;
    const auto forEachItem = [&](const auto& paint) {
        const Vec2 anchor = area.PointAt(_align.fraction);
        // With one line at size 30 and a vertical fraction of 0.5, this is (0.6 - 0.96) * 30, so
        // the baseline lies 10.8 below the anchor.
        float baseline = anchor.y + (fit.block.Size().y * (1 - _align.fraction.y) - TextBlock::Baseline) * size;
        for (const TextBlock::Line& line : fit.block.lines) {
            // Each line is aligned by its own width, which leaves out trailing blanks, so they do
            // not push a centred line aside.
            const float left = anchor.x - line.width * _align.fraction.x * size;
            for (const TextBlock::Item& item : line.items) paint(item, Vec2(left + item.x * size, baseline));
            baseline -= TextBlock::LineHeight * size;
        }
    };

    // All outlines come first, so that none covers the letter before it.
    const Color color = ShownColor();
    const Color outline = _outline.WithAlpha(_outline.a * color.a);
    forEachItem([&](const TextBlock::Item& item, Vec2 pen) {
        if (item.symbol.sprite) return;
        painter.DrawGlyph(item.symbol.character, pen + OutlineDrop * size, size, WeightOf(item.symbol) + OutlineWeight,
                          outline);
    });
    forEachItem([&](const TextBlock::Item& item, Vec2 pen) { PaintFace(painter, item, pen, size, color); });
}

} // namespace underbunk
