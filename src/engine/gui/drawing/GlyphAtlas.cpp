#include "engine/gui/drawing/GlyphAtlas.h"

#include "engine/gui/text/Font.h"

#include <algorithm>
#include <utility>

namespace underbunk {
namespace {

/// Room for some six hundred letters.
constexpr glm::ivec2 GlyphAtlasSize{2048, 1536};

} // namespace

GlyphAtlas::GlyphAtlas() : _texture(GlyphAtlasSize.x, GlyphAtlasSize.y, GL_R8) {}

GlyphAtlas::Glyph GlyphAtlas::Find(char32_t character) {
    const auto found = _glyphs.find(character);
    if (found != _glyphs.end()) return found->second;
    const Glyph glyph = Add(character);
    return _glyphs[character] = glyph;
}

void GlyphAtlas::WarmUp() {
    if (_nextToWarmUp > ' ') Find(_nextToWarmUp--);
}

GlyphAtlas::Glyph GlyphAtlas::Add(char32_t character) {
    const GlyphField field = Font::Get().Render(character);
    if (field.distances.empty()) return {};

    if (_next.x + field.width > GlyphAtlasSize.x) _next = {0, _next.y + std::exchange(_rowHeight, 0)};
    if (_next.y + field.height > GlyphAtlasSize.y) {
        // Full: begin again, at the price of a wrong letter for one frame.
        _glyphs.clear();
        _next = {};
    }
    _texture.Write(_next.x, _next.y, field.width, field.height, GL_RED, field.distances.data());

    // Half a texel is left out all round, so that no neighbour shows through.
    const Vec2 size(field.width, field.height);
    const Vec2 rim = field.area.Size() / size * 0.5f;
    const Vec2 bottomLeft = Vec2(_next) + Vec2(0.5f, size.y - 0.5f);
    const Vec2 topRight = Vec2(_next) + Vec2(size.x - 0.5f, 0.5f);
    _next.x += field.width;
    _rowHeight = std::max(_rowHeight, field.height);
    return {Edges{rim, rim}.Shrink(field.area), {bottomLeft / Vec2(GlyphAtlasSize), topRight / Vec2(GlyphAtlasSize)}};
}

} // namespace underbunk
