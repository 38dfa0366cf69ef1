/*
 * Allocates two-dimensional textures of fixed size and fills them from bytes.
 */
#include "engine/render/gl/Texture.h"

#include <algorithm>
#include <bit>

namespace underbunk::gl {

Texture::Texture(int width, int height, GLenum sizedFormat, int levels) {
    glGenTextures(1, &_id);
    Bind();
    glTexStorage2D(GL_TEXTURE_2D, levels, sizedFormat, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// Enough levels to halve the longer side down to 1: 256 by 100 has a bit width of 9, for 256, 128
// and so on to 1.
Texture::Texture(const Bitmap& bitmap)
    : Texture(bitmap.width, bitmap.height, GL_RGBA8,
              static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(bitmap.width, bitmap.height))))) {
    Write(0, 0, bitmap.width, bitmap.height, GL_RGBA, bitmap.pixels.data());
    // Needs the binding that Write leaves, and its pixels in level 0. A later Write does not
    // refresh the smaller levels.
    glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _id);
}

void Texture::Write(int x, int y, int width, int height, GLenum format, const std::uint8_t* bytes) const {
    Bind();
    // By default OpenGL expects rows padded to 4 bytes, and would read a GL_RED row of 5 as 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, format, GL_UNSIGNED_BYTE, bytes);
}

} // namespace underbunk::gl
