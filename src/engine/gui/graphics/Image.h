#pragma once

#include "engine/gui/graphics/Graphic.h"
#include "engine/gui/graphics/Sprite.h"
#include "engine/render/Bitmap.h"

#include <cstdint>
#include <memory>

namespace underbunk {

enum class FillMethod : std::uint8_t {
    Horizontal, ///< From the left.
    Radial,     ///< Clockwise from the top.
};

/// A sprite, a picture or, with neither, a plain colour. A sprite with a border is sliced.
class Image final : public Graphic {
public:
    void Describe(Fields& fields) override;

    const Sprite* GetSprite() const { return _sprite; }
    void SetSprite(const Sprite* sprite) { _sprite = sprite; }
    /// Shown in place of the sprite, unless null.
    void SetPicture(std::shared_ptr<const Bitmap> picture) { _picture = std::move(picture); }

    float FillAmount() const { return _fillAmount; }
    /// Clamped to [0, 1].
    void SetFillAmount(float amount);

    float PreferredWidth() const override { return NaturalSize().x; }
    float PreferredHeight(float width) const override;
    void Paint(Painter& painter, const Area& area) const override;

private:
    Vec2 NaturalSize() const;

    const Sprite* _sprite = nullptr;
    std::shared_ptr<const Bitmap> _picture;
    FillMethod _fillMethod = FillMethod::Horizontal;
    float _fillAmount = 1;
    bool _keepsAspect = false;
};

Tween& TweenFillAmount(Image& image, float to, float duration);

} // namespace underbunk
