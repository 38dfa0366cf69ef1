/*
 * Records vertex layouts and issues the draw calls, adding each to the engine's DrawCounts.
 */
#include "engine/render/gl/VertexArray.h"

#include "engine/base/Engine.h"
#include "engine/render/Renderer.h"

namespace underbunk::gl {
namespace {

/// OpenGL takes an offset into a buffer as a pointer.
const void* AsPointer(std::size_t offset) {
    return reinterpret_cast<const void*>(offset); // NOLINT(performance-no-int-to-ptr)
}

// An instanced draw counts once, but with the triangles of all its instances: 36 indices drawn 10
// times add 1 draw and 120 triangles.
void CountDraw(int cornerCount) {
    auto& counts = Engine::State<DrawCounts>();
    ++counts.draws;
    counts.triangles += cornerCount / 3;
}

} // namespace

void VertexArray::SetAttributes(const Buffer& vertices, std::size_t stride,
                                const std::vector<Attribute>& attributes) const {
    // The attribute calls store the buffer bound at that moment in the vertex array bound at that
    // moment, so both must be bound first.
    Bind();
    vertices.Bind();
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(attribute.location);
        glVertexAttribPointer(attribute.location, attribute.size, attribute.type, attribute.isNormalized,
                              static_cast<GLsizei>(stride), AsPointer(attribute.offset));
    }
}

void VertexArray::Draw(int firstVertex, int vertexCount) const {
    Bind();
    glDrawArrays(GL_TRIANGLES, firstVertex, vertexCount);
    CountDraw(vertexCount);
}

void VertexArray::DrawIndexed(int firstIndex, int indexCount, int instanceCount) const {
    Bind();
    // The offset is in bytes, so index 6 starts at byte 24 of the element buffer that this vertex
    // array remembers.
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, AsPointer(firstIndex * sizeof(GLuint)),
                            instanceCount);
    CountDraw(indexCount * instanceCount);
}

} // namespace underbunk::gl
