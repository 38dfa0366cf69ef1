#pragma once

#include "engine/base/Math.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace underbunk {

class MeshBuffers;

struct Vertex {
    static constexpr std::uint16_t Full = 0xFFFF;

    Vec3 position;
    Vec3 normal;
    /// Linear red, green and blue, then how open the spot is to light.
    std::array<std::uint16_t, 4> color{Full, Full, Full, Full};
};

/// The joints that move a vertex. The weights add up to 255.
struct VertexJoints {
    std::array<std::uint8_t, 4> joints{};
    std::array<std::uint8_t, 4> weights{};
};

/// Triangles, from a model or made while the game runs. The front of the triangle (a, b, c) is where
/// cross(b - a, c - a) points. It reaches the graphics card when it is first drawn after a change.
class Mesh {
public:
    /// A run of indices that is drawn with one material.
    struct Section {
        int firstIndex = 0;
        int indexCount = 0;
    };

    /// Replaces everything. Without sections all triangles share one material.
    void Set(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices, std::vector<Section> sections = {},
             std::vector<VertexJoints> joints = {});

    const std::vector<Vertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    /// None for a mesh without triangles.
    const std::vector<Section>& Sections() const { return _sections; }
    /// One for each vertex, or none.
    const std::vector<VertexJoints>& Joints() const { return _joints; }
    const Bounds& LocalBounds() const { return _bounds; }
    /// Changes with every Set.
    std::uint32_t Version() const { return _version; }

private:
    friend class MeshBuffers;

    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Section> _sections;
    std::vector<VertexJoints> _joints;
    Bounds _bounds;
    std::uint32_t _version = 0;
    mutable std::shared_ptr<MeshBuffers> _buffers;
};

} // namespace underbunk
