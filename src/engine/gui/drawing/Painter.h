#pragma once

#include "engine/base/Color.h"
#include "engine/gui/graphics/Sprite.h"
#include "engine/gui/layout/Layout.h"
#include "engine/render/Bitmap.h"

#include <memory>
#include <vector>

namespace underbunk {

class GlyphAtlas;

/// Turns canvases into triangles. Sprites, letters and clipping share one shader, so only a run-time
/// picture begins another batch.
class Painter {
public:
    struct Vertex {
        Vec3 position;
        Vec2 texture;
        float glyphEdge = 0; ///< The value of the distance field at a letter's edge; 0 for a sprite.
        Color color;
        Vec4 clipDistances; ///< To the four sides of the clip; one is negative outside it.
    };
    struct Batch {
        std::shared_ptr<const Bitmap> picture; ///< Null for the atlas.
        std::vector<Vertex> vertices;
    };

    Painter(GlyphAtlas& glyphs, Vec2 atlasSize) : _glyphs(&glyphs), _atlasSize(atlasSize) {}

    void PaintCanvas(const Placement& root, const Mat4& fromCanvas);
    const std::vector<Batch>& Batches() const { return _batches; }

    // For a Graphic, in the units of its node.
    /// `part` is the piece of the sprite to show, as for Area::PointAt.
    void DrawSprite(const Sprite& sprite, const Area& area, Color color, const Area& part = {Vec2(0), Vec2(1)});
    /// Clockwise from the top, for a fraction of the full turn.
    void DrawSector(const Sprite& sprite, const Area& area, Color color, float fraction);
    void DrawSolid(const Area& area, Color color);
    void DrawPicture(const std::shared_ptr<const Bitmap>& picture, const Area& area, Color color);
    /// `weight` thickens the letter on each side, in ems.
    void DrawGlyph(char32_t character, Vec2 pen, float fontSize, float weight, Color color);

private:
    /// What is laid over an area. The corners of `texture` go with those of the area.
    struct Patch {
        Area area;
        Area texture;
        Color color;
        float glyphEdge = 0;
    };

    Area TextureOf(const Sprite& sprite) const;
    void Use(const std::shared_ptr<const Bitmap>& picture);
    void AddQuad(const Patch& patch);
    void AddVertex(const Patch& patch, Vec2 fraction);

    GlyphAtlas* _glyphs;
    Vec2 _atlasSize;
    Mat4 _fromCanvas;
    Placement _placement;
    std::vector<Batch> _batches;
};

} // namespace underbunk
