#pragma once

#include "engine/gui/graphics/Graphic.h"
#include "engine/gui/text/TextBlock.h"

#include <optional>
#include <string>

namespace underbunk {

/// Rich text (see ParseRichText) that wraps in its rectangle and shrinks until it fits there.
class Label final : public Graphic {
public:
    void Describe(Fields& fields) override;

    /// As it was set, tags and all.
    const std::string& Text() const { return _text; }
    /// Cheap enough for every frame: the text is laid out only when it is drawn or measured.
    void SetText(std::string_view text);

    /// The font size at which the text shows in a rectangle of that size.
    float FittedSize(Vec2 room) const { return FitInto(room).fontSize; }
    /// True when the text is too long for such a rectangle even at its least size.
    bool Overflows(Vec2 room) const { return FitInto(room).overflows; }

    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    void Paint(Painter& painter, const Area& area) const override;

private:
    struct Fit {
        Vec2 room;
        float fontSize = 0;
        TextBlock block;
        bool overflows = false;
    };
    struct Measures {
        std::vector<TextSymbol> symbols;
        float naturalWidth = 0;
        Vec2 wrappedSize{-1}; ///< The width last asked about, and the height that it needs.
        std::optional<Fit> fit;
    };

    Measures& Measured() const;
    TextBlock WrapAt(float fontSize, float width) const;
    const Fit& FitInto(Vec2 room) const;

    std::string _text;
    float _fontSize = 30;
    std::optional<float> _minFontSize;
    Anchor _align;
    bool _wraps = true;
    Color _outline = Colors::Black.WithAlpha(0);
    mutable std::optional<Measures> _measures;
};

} // namespace underbunk
