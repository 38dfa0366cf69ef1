#pragma once

#include "engine/render/gl/Buffer.h"

#include <cstddef>

namespace underbunk::gl {

/// Says where a shader's inputs lie, and draws triangles. Its draws go into the frame's DrawCounts.
class VertexArray {
public:
    struct Attribute {
        GLuint location = 0;
        GLint size = 4;
        GLenum type = GL_FLOAT;
        std::size_t offset = 0;
        bool isNormalized = true; ///< Whether integers arrive as 0 to 1.
    };

    VertexArray() { glGenVertexArrays(1, &_id); }
    ~VertexArray() { glDeleteVertexArrays(1, &_id); }
    VertexArray(const VertexArray&) = delete;
    VertexArray& operator=(const VertexArray&) = delete;

    void Bind() const { glBindVertexArray(_id); }
    void SetAttributes(const Buffer& vertices, std::size_t stride, const std::vector<Attribute>& attributes) const;

    // Both bind this first. Indices have 32 bits.
    void Draw(int firstVertex, int vertexCount) const;
    void DrawIndexed(int firstIndex, int indexCount, int instanceCount = 1) const;

private:
    GLuint _id = 0;
};

} // namespace underbunk::gl
