#pragma once

#include "engine/gui/layout/Area.h"
#include "engine/render/gl/Texture.h"

#include <unordered_map>

namespace underbunk {

/// The letters drawn so far, in one texture that serves every size.
class GlyphAtlas {
public:
    struct Glyph {
        Area area; ///< In ems from the pen; empty for a blank.
        Area texture;
    };

    GlyphAtlas();

    /// Renders the letter on its first use.
    Glyph Find(char32_t character);
    /// Renders one more of the common letters. Called once a frame, it gets that work done behind the
    /// loading overlay rather than in the frame in which a text first shows.
    void WarmUp();
    const gl::Texture& GetTexture() const { return _texture; }

private:
    Glyph Add(char32_t character);

    gl::Texture _texture;
    std::unordered_map<char32_t, Glyph> _glyphs;
    glm::ivec2 _next;
    int _rowHeight = 0;
    char32_t _nextToWarmUp = 'z';
};

} // namespace underbunk
