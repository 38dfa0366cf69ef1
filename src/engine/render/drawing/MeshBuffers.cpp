/*
 * Keeps a mesh's vertices and indices on the graphics card and draws sections from them. Draw
 * creates the buffers at the first use, uploads when the versions differ, and then draws the
 * section's range of indices.
 */
#include "engine/render/drawing/MeshBuffers.h"

namespace underbunk {

void MeshBuffers::Draw(const Mesh& mesh, const Mesh::Section& section, int instanceCount) {
    if (!mesh._buffers) mesh._buffers = std::make_shared<MeshBuffers>();
    MeshBuffers& buffers = *mesh._buffers;
    // A mesh edited without a new version goes on being drawn from the old copy.
    if (buffers._version != mesh.Version()) buffers.Upload(mesh);
    buffers._array.DrawIndexed(section.firstIndex, section.indexCount, instanceCount);
}

void MeshBuffers::Upload(const Mesh& mesh) {
    _version = mesh.Version();
    // The locations are those of shaders/placement.glsl.
    _array.SetAttributes(_vertices, sizeof(Vertex),
                         {{0, 3, GL_FLOAT, offsetof(Vertex, position)},
                          {1, 3, GL_FLOAT, offsetof(Vertex, normal)},
                          {2, 4, GL_UNSIGNED_SHORT, offsetof(Vertex, color)}});
    _vertices.Upload(mesh.Vertices());
    _indices.Upload(mesh.Indices());
    // Without joints, locations 3 and 4 are left alone; only skinned variants have a use for them.
    if (mesh.Joints().empty()) return;

    _array.SetAttributes(_joints, sizeof(VertexJoints),
                         {{3, 4, GL_UNSIGNED_BYTE, offsetof(VertexJoints, joints), false},
                          {4, 4, GL_UNSIGNED_BYTE, offsetof(VertexJoints, weights)}});
    _joints.Upload(mesh.Joints());
}

} // namespace underbunk
