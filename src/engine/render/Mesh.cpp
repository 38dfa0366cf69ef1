/*
 * Takes over a mesh's data as a whole, then derives its bounds and raises the version, by which
 * MeshRenderer notices that its world box is out of date.
 */
#include "engine/render/Mesh.h"

namespace underbunk {
namespace {

Bounds BoundsOfVertices(const std::vector<Vertex>& vertices) {
    if (vertices.empty()) return {};
    // Starting from a vertex and not from zero keeps the origin out of the box.
    Vec3 min = vertices.front().position;
    Vec3 max = min;
    for (const Vertex& vertex : vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    return Bounds::Between(min, max);
}

} // namespace

void Mesh::Set(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices, std::vector<Section> sections,
               std::vector<VertexJoints> joints) {
    _vertices = std::move(vertices);
    _indices = std::move(indices);
    _sections = std::move(sections);
    _joints = std::move(joints);
    if (_sections.empty() && !_indices.empty()) _sections.push_back({0, static_cast<int>(_indices.size())});
    _bounds = BoundsOfVertices(_vertices);
    ++_version;
}

} // namespace underbunk
