#pragma once

#include "engine/render/Bitmap.h"

#include <GLES3/gl3.h>

namespace underbunk::gl {

/// A picture on the graphics card, filtered and clamped at its edges. The first row is at v = 0.
class Texture {
public:
    /// Undefined pixels of a sized format, such as GL_R8 or GL_RGBA8.
    Texture(int width, int height, GLenum sizedFormat, int levels = 1);
    /// The pixels as they are, with mipmaps.
    explicit Texture(const Bitmap& bitmap);
    ~Texture() { glDeleteTextures(1, &_id); }
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    GLuint Id() const { return _id; }
    void Bind(int unit = 0) const;
    /// Replaces a rectangle with tightly packed bytes of GL_RED or GL_RGBA.
    void Write(int x, int y, int width, int height, GLenum format, const std::uint8_t* bytes) const;

private:
    GLuint _id = 0;
};

} // namespace underbunk::gl
