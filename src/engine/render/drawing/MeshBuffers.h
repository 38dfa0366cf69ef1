#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/gl/VertexArray.h"

namespace underbunk {

/// A Mesh's copy on the graphics card, which lives as long as the mesh.
class MeshBuffers {
public:
    /// Sends the mesh first if it has changed.
    static void Draw(const Mesh& mesh, const Mesh::Section& section, int instanceCount);

private:
    void Upload(const Mesh& mesh);

    gl::VertexArray _array;
    gl::Buffer _vertices{GL_ARRAY_BUFFER};
    gl::Buffer _joints{GL_ARRAY_BUFFER};
    gl::Buffer _indices{GL_ELEMENT_ARRAY_BUFFER};
    std::uint32_t _version = 0;
};

} // namespace underbunk
