/*
 * Reads a graphic's colour settings, works out the colour it shows, and offers tweens that read
 * and write the live graphic.
 */
#include "engine/gui/graphics/Graphic.h"

#include "engine/io/Fields.h"

namespace underbunk {

void Graphic::Describe(Fields& fields) {
    fields.Optional("color", _color);
    fields.Optional("blocksRays", _blocksRays);
}

// At brightness 0.5 a red of 0.8 shows as 0.4; the alpha is put back unchanged.
Color Graphic::ShownColor() const { return Mix(Colors::Black, _color, _brightness).WithAlpha(_color.a); }

Tween& TweenColor(Graphic& graphic, Color to, float duration) {
    const auto set = [&graphic](Color color) { graphic.SetColor(color); };
    return TweenValue(graphic, [&graphic] { return graphic.GetColor(); }, set, to, duration);
}

Tween& TweenAlpha(Graphic& graphic, float to, float duration) {
    // Takes the current colour at each step, so a colour set meanwhile is kept.
    const auto set = [&graphic](float alpha) { graphic.SetColor(graphic.GetColor().WithAlpha(alpha)); };
    return TweenValue(graphic, [&graphic] { return graphic.GetColor().a; }, set, to, duration);
}

} // namespace underbunk
