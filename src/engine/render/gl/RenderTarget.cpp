/*
 * Wraps framebuffers that own their renderbuffers and merely refer to the textures attached to
 * them. Each public constructor delegates to the private one, which leaves the new framebuffer
 * bound for the attachments that follow.
 */
#include "engine/render/gl/RenderTarget.h"

#include <algorithm>

namespace underbunk::gl {

RenderTarget::RenderTarget(glm::ivec2 size) : _size(size) {
    glGenFramebuffers(1, &_id);
    Bind();
}

RenderTarget::RenderTarget(glm::ivec2 size, int samples) : RenderTarget(size) {
    GLint mostSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    // Asking for more than GL_MAX_SAMPLES is an error: 8 wanted where 4 are offered gives 4.
    samples = std::min(samples, mostSamples);
    AttachBuffer(_renderbuffers[0], GL_RGBA8, GL_COLOR_ATTACHMENT0, samples);
    AttachBuffer(_renderbuffers[1], GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT, samples);
}

RenderTarget::RenderTarget(glm::ivec2 size, GLenum colorFormat, const Texture& depthAndStencil) : RenderTarget(size) {
    // Zero samples makes an ordinary renderbuffer without multisampling.
    AttachBuffer(_renderbuffers[0], colorFormat, GL_COLOR_ATTACHMENT0, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, depthAndStencil.Id(), 0);
}

RenderTarget::RenderTarget(glm::ivec2 size, const Texture& depth) : RenderTarget(size) {
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth.Id(), 0);
}

RenderTarget::~RenderTarget() {
    glDeleteFramebuffers(1, &_id);
    // Slots that were never filled hold 0, which OpenGL skips.
    glDeleteRenderbuffers(_renderbuffers.size(), _renderbuffers.data());
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _id);
    glViewport(0, 0, _size.x, _size.y);
}

void RenderTarget::AttachBuffer(GLuint& renderbuffer, GLenum format, GLenum attachment, int samples) const {
    glGenRenderbuffers(1, &renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, _size.x, _size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

// Copies colour only. OpenGL ES resolves multisampled colours only between equal rectangles, so a
// multisampled target has to go through CopyTo before it can be stretched.
void RenderTarget::Blit(GLuint framebuffer, glm::ivec2 size) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _id);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT,
                      size == _size ? GL_NEAREST : GL_LINEAR);
    // Binds the destination for reading too, so that later drawing and reading both use it.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

} // namespace underbunk::gl
