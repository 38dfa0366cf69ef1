#pragma once

#include <GLES3/gl3.h>

#include <vector>

namespace underbunk::gl {

/// Vertices (GL_ARRAY_BUFFER) or indices (GL_ELEMENT_ARRAY_BUFFER) on the graphics card.
class Buffer {
public:
    explicit Buffer(GLenum target) : _target(target) { glGenBuffers(1, &_id); }
    ~Buffer() { glDeleteBuffers(1, &_id); }
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;

    /// Indices join the VertexArray that is bound, so bind the right one first.
    void Bind() const { glBindBuffer(_target, _id); }

    /// Binds the buffer and replaces what it holds.
    template <class T>
    void Upload(const std::vector<T>& items, GLenum usage = GL_STATIC_DRAW) const {
        Bind();
        glBufferData(_target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), usage);
    }

private:
    GLenum _target;
    GLuint _id = 0;
};

} // namespace underbunk::gl
