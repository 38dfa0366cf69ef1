/*
 * Walks the placed nodes of a canvas and lets each visible Graphic call back into the Draw
 * methods, which append triangles to batches. Those methods read the placement that PaintCanvas
 * stored just before, so they belong inside Graphic::Paint. Each picks its batch with Use before
 * adding vertices, since AddVertex writes to the last one.
 */
#include "engine/gui/drawing/Painter.h"

#include "engine/gui/drawing/GlyphAtlas.h"
#include "engine/gui/graphics/Graphic.h"
#include "engine/gui/text/Font.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace underbunk {

void Painter::PaintCanvas(const Placement& root, const Mat4& fromCanvas) {
    _fromCanvas = fromCanvas;
    for (const Placement& placement : Layout::PlaceAll(root)) {
        if (placement.alpha <= 0) continue;
        // The box round a turned node may be larger than the node, so this skips only what is
        // surely outside; the clip distances cut the rest.
        if (placement.clip && placement.clip->Intersection(placement.area.Transformed(placement.toCanvas)).IsEmpty())
            continue;
        const Ref<Graphic> graphic = placement.node->GetComponent<Graphic>();
        if (!graphic || !graphic->IsEnabled()) continue;
        _placement = placement;
        graphic->Paint(*this, placement.area);
    }
}

void Painter::DrawSprite(const Sprite& sprite, const Area& area, Color color, const Area& part) {
    const Area whole = TextureOf(sprite);
    Use(nullptr);
    AddQuad({area, {whole.PointAt(part.min), whole.PointAt(part.max)}, color});
}

void Painter::DrawSector(const Sprite& sprite, const Area& area, Color color, float fraction) {
    // Stretches the direction until it meets the unit square: 0 turns gives (0.5, 1), an eighth
    // gives the corner (1, 1).
    const auto rimAt = [](float turns) {
        const float angle = turns * 2 * std::numbers::pi_v<float>;
        const Vec2 direction(std::sin(angle), std::cos(angle));
        return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
    };
    // Each eighth of a turn lies along one side of the area.
    constexpr float Eighth = 0.125f;
    const Patch patch{area, TextureOf(sprite), color};
    Use(nullptr);
    // One triangle from the centre for each eighth begun: 0.3 gives 0 to 0.125, 0.125 to 0.25 and
    // 0.25 to 0.3.
    for (float from = 0; from < fraction; from += Eighth) {
        for (const Vec2& corner : {Vec2(0.5f), rimAt(from), rimAt(std::min(from + Eighth, fraction))})
            AddVertex(patch, corner);
    }
}

void Painter::DrawSolid(const Area& area, Color color) {
    // Stretches the single point at the sprite's centre, which keeps plain colour in the atlas
    // batch. Without a "white" sprite nothing is drawn.
    if (const Sprite* white = Sprite::Find("white")) DrawSprite(*white, area, color, {Vec2(0.5f), Vec2(0.5f)});
}

void Painter::DrawPicture(const std::shared_ptr<const Bitmap>& picture, const Area& area, Color color) {
    Use(picture);
    // Texture y runs downwards, so the area's bottom left takes (0, 1).
    AddQuad({area, {{0, 1}, {1, 0}}, color});
}

void Painter::DrawGlyph(char32_t character, Vec2 pen, float fontSize, float weight, Color color) {
    const GlyphAtlas::Glyph glyph = _glyphs->Find(character);
    const Area area{pen + glyph.area.min * fontSize, pen + glyph.area.max * fontSize};
    Use(nullptr);
    // A weight of 0 puts the edge at 0.5, and half of FieldReach at 0.25, which is thicker. The
    // weight must stay below FieldReach, as an edge of 0 marks a sprite.
    AddQuad({area, glyph.texture, color, 0.5f * (1 - weight / Font::FieldReach)});
}

Area Painter::TextureOf(const Sprite& sprite) const {
    const Area& pixels = sprite.pixels;
    // Pixels count from the top, so min takes the larger y to match the area's bottom.
    return {Vec2(pixels.min.x, pixels.max.y) / _atlasSize, Vec2(pixels.max.x, pixels.min.y) / _atlasSize};
}

void Painter::Use(const std::shared_ptr<const Bitmap>& picture) {
    // Looks at the last batch only: joining an earlier one would change what covers what.
    if (_batches.empty() || _batches.back().picture != picture) _batches.push_back({picture, {}});
}

void Painter::AddQuad(const Patch& patch) {
    if (patch.area.IsEmpty() || patch.color.a <= 0) return;
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)})
        AddVertex(patch, corner);
}

void Painter::AddVertex(const Patch& patch, Vec2 fraction) {
    const Vec2 point = _placement.toCanvas * Vec4(patch.area.PointAt(fraction), 0, 1);
    const std::optional<Area>& clip = _placement.clip;
    // Point and clip are both in canvas units. With a clip from 0 to 100, x = 120 gives -20 on the
    // right; without a clip all four stay positive.
    _batches.back().vertices.push_back({.position = _fromCanvas * Vec4(point, 0, 1),
                                        .texture = patch.texture.PointAt(fraction),
                                        .glyphEdge = patch.glyphEdge,
                                        .color = patch.color.WithAlpha(patch.color.a * _placement.alpha),
                                        .clipDistances = clip ? Vec4(point - clip->min, clip->max - point) : Vec4(1)});
}

} // namespace underbunk
