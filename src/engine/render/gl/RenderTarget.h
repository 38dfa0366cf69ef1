#pragma once

#include "engine/base/Math.h"
#include "engine/render/gl/Texture.h"

#include <array>

namespace underbunk::gl {

/// A place to draw other than the screen.
class RenderTarget {
public:
    /// Colour, depth and stencil, with as many of the samples as the device offers.
    RenderTarget(glm::ivec2 size, int samples);
    /// Colour without multisampling; depth and stencil are written to the texture.
    RenderTarget(glm::ivec2 size, GLenum colorFormat, const Texture& depthAndStencil);
    /// Depth alone, written to the texture.
    RenderTarget(glm::ivec2 size, const Texture& depth);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    glm::ivec2 Size() const { return _size; }
    /// Sets the viewport too.
    void Bind() const;

    /// Resolves the samples into a target of the same size.
    void CopyTo(const RenderTarget& other) const { Blit(other._id, other._size); }
    /// Stretches the colours over the screen, which is then bound.
    void CopyToScreen(glm::ivec2 screenSize) const { Blit(0, screenSize); }

private:
    explicit RenderTarget(glm::ivec2 size);
    void AttachBuffer(GLuint& renderbuffer, GLenum format, GLenum attachment, int samples) const;
    void Blit(GLuint framebuffer, glm::ivec2 size) const;

    glm::ivec2 _size;
    GLuint _id = 0;
    std::array<GLuint, 2> _renderbuffers{};
};

} // namespace underbunk::gl
