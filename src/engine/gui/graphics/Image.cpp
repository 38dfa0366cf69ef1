/*
 * Works out an image's size and picks how to paint it. A picture goes before a sprite, and with
 * neither the area is plain colour. A sprite is drawn as a sector, whole or in slices, depending
 * on its fill method and border.
 */
#include "engine/gui/graphics/Image.h"

#include "engine/gui/drawing/Painter.h"
#include "engine/io/Fields.h"

#include <algorithm>
#include <array>

namespace underbunk {
namespace {

/// Up to nine patches: the corners keep their size, unless the area is too small for them.
void PaintSliced(Painter& painter, const Sprite& sprite, const Area& area, Color color) {
    // The small floor avoids dividing by zero for a side without a border. Borders of 10 and 10 in
    // a width of 10 give 0.5, so each corner shrinks to 5.
    const Vec2 squeeze = area.Size() / glm::max(sprite.border.Total(), Vec2(1e-3f));
    const float scale = std::min({1.0f, squeeze.x, squeeze.y});
    const std::array places{area.min, area.min + sprite.border.low * scale, area.max - sprite.border.high * scale,
                            area.max};
    // The same cuts as fractions of the sprite: a border of 10 on a size of 40 cuts at 0.25. Where
    // a border is 0 the patch is empty, and the painter skips it.
    const std::array parts{Vec2(0), sprite.border.low / sprite.size, 1.0f - sprite.border.high / sprite.size, Vec2(1)};

    const auto patch = [](const std::array<Vec2, 4>& cuts, std::size_t x, std::size_t y) {
        return Area{{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}};
    };
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) painter.DrawSprite(sprite, patch(places, x, y), color, patch(parts, x, y));
    }
}

Area FittedInto(const Area& area, Vec2 size) {
    const Vec2 ratio = area.Size() / size;
    // The smaller ratio fits both ways: 50 by 50 in 200 by 100 has ratios 4 and 2, and becomes 100
    // by 100.
    return Area::Around(area.Center(), size * std::min(ratio.x, ratio.y));
}

} // namespace

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Optional("sprite", _sprite);
    fields.Optional("fillMethod", _fillMethod);
    fields.Optional("fillAmount", _fillAmount);
    fields.Optional("keepsAspect", _keepsAspect);
}

// Written so that NaN, which fails the comparison, also gives 0.
void Image::SetFillAmount(float amount) { _fillAmount = amount > 0 ? std::min(amount, 1.0f) : 0; }

Vec2 Image::NaturalSize() const {
    if (_picture) return {_picture->width, _picture->height};
    return _sprite ? _sprite->size : Vec2();
}

float Image::PreferredHeight(float width) const {
    const Vec2 size = NaturalSize();
    // A natural 50 by 100 at width 200 asks for 400. A width of 0 has no ratio and falls back to
    // the natural height.
    return _keepsAspect && size.x > 0 ? width * size.y / size.x : size.y;
}

void Image::Paint(Painter& painter, const Area& area) const {
    if (_fillAmount <= 0) return;
    // An image without a natural size has no aspect to keep and would divide by zero.
    const Area whole = _keepsAspect && !IsZero(NaturalSize()) ? FittedInto(area, NaturalSize()) : area;
    const Area filled{whole.min, whole.PointAt({_fillAmount, 1})};
    const Color color = ShownColor();

    if (_picture) {
        painter.DrawPicture(_picture, whole, color);
    } else if (!_sprite) {
        painter.DrawSolid(filled, color);
    } else if (_fillMethod == FillMethod::Radial) {
        painter.DrawSector(*_sprite, whole, color, _fillAmount);
    } else if (IsZero(_sprite->border.Total())) {
        // Cuts sprite and area by the same fraction, so the sprite is uncovered rather than
        // squashed.
        painter.DrawSprite(*_sprite, filled, color, {{}, {_fillAmount, 1}});
    } else {
        // Slices the filled part as a whole, so the right border shows at any amount.
        PaintSliced(painter, *_sprite, filled, color);
    }
}

Tween& TweenFillAmount(Image& image, float to, float duration) {
    const auto set = [&image](float amount) { image.SetFillAmount(amount); };
    return TweenValue(image, [&image] { return image.FillAmount(); }, set, to, duration);
}

} // namespace underbunk
