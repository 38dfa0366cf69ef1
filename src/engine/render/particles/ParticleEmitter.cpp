/*
 * Builds the triangles of an emitter's particles for one eye and one moment. OnEnable fixes a seed
 * and a start time, and BuildMeshes starts a new stream from that seed on each call, so with the
 * same share the same particles return, further along their flight. Solid ones become boxes in one
 * mesh, the others flat quads in a second.
 */
#include "engine/render/particles/ParticleEmitter.h"

#include "engine/base/Time.h"
#include "engine/render/LinearColor.h"
#include "engine/scene/Node.h"

#include <cmath>
#include <numeric>

namespace underbunk {
namespace {

const EngineLocal<RandomStream> emitterSeeds;

// Only red, green and blue go through ToLinear; alpha is scaled as it is. The conversion to
// integers drops the fraction.
std::array<std::uint16_t, 4> ToVertexColor(Color color) {
    const glm::u16vec4 amounts(Vec4(ToLinear(color), color.a) * float{Vertex::Full});
    return {amounts.r, amounts.g, amounts.b, amounts.a};
}

// The longest side is 1 in each case, so a particle's size is its length before any taper: a
// splinter of size 0.1 measures 0.022 by 0.014 by 0.1.
Vec3 ProportionsOf(ParticleShape shape) {
    switch (shape) {
    case ParticleShape::Splinter: return {0.22f, 0.14f, 1};
    case ParticleShape::Flake: return {0.6f, 0.04f, 1};
    default: return {1, 0.75f, 0.9f};
    }
}

void AddQuad(std::vector<Vertex>& vertices, const std::array<Vertex, 4>& corners) {
    // Both triangles share the edge from corner 1 to corner 2 and turn the same way round.
    for (const int corner : {0, 1, 2, 2, 1, 3}) vertices.push_back(corners.at(corner));
}

constexpr std::array<Vec2, 4> QuadCorners{{{-1, -1}, {-1, 1}, {1, -1}, {1, 1}}};

/// A box; a chunk's tapers, so that it reads as broken off.
void AddSolid(std::vector<Vertex>& vertices, const Particle& particle, ParticleShape shape) {
    const Vec3 halfSize = ProportionsOf(shape) * particle.size / 2.0f;
    const float taper = shape == ParticleShape::Flake ? 0 : 0.25f;
    const auto color = ToVertexColor(particle.color);
    for (int face = 0; face < 6; ++face) {
        // Faces 0 to 2 look along +X, +Y and +Z, faces 3 to 5 along their opposites.
        const glm::mat3 axes(face < 3 ? 1.0f : -1.0f);
        const Vec3 normal = axes[face % 3];
        const Vec3 across = axes[(face + 1) % 3];
        std::array<Vertex, 4> corners;
        for (std::size_t index = 0; index < corners.size(); ++index) {
            // The cross product keeps the corners turning the same way round the outward normal,
            // on the negative faces too.
            Vec3 point = normal + across * QuadCorners[index].x + glm::cross(across, normal) * QuadCorners[index].y;
            // All three factors come from the corner before it is scaled, so faces that meet there
            // agree on the point and leave no gap. With a taper of 0.25, X shrinks to 0.75 at the
            // +Z end and widens to 1.25 at the other.
            point *= Vec3(1 - taper * point.z, 1 + taper * point.x, 1 - taper * point.y) * halfSize;
            corners[index] = {particle.pose.position + particle.pose.rotation * point, particle.pose.rotation * normal,
                              color};
        }
        AddQuad(vertices, corners);
    }
}

/// In place of a normal the shader gets the corner, and whether the puff shines by itself.
void AddPuff(std::vector<Vertex>& vertices, const Particle& particle, ParticleShape shape, Quat facing) {
    const auto color = ToVertexColor(particle.color);
    std::array<Vertex, 4> corners;
    for (std::size_t index = 0; index < corners.size(); ++index) {
        // The quad lies in the plane of the eye's X and Y, so the particle's own rotation plays no
        // part.
        const Vec3 position = particle.pose.position + facing * Vec3(QuadCorners[index] * particle.size / 2.0f, 0);
        corners[index] = {position, Vec3(QuadCorners[index], shape == ParticleShape::Flame ? 1 : 0), color};
    }
    AddQuad(vertices, corners);
}

void SetTriangles(Mesh& mesh, std::vector<Vertex> corners) {
    std::vector<std::uint32_t> indices(corners.size());
    std::iota(indices.begin(), indices.end(), 0);
    mesh.Set(std::move(corners), std::move(indices));
}

} // namespace

void ParticleEmitter::OnEnable() {
    Listed::OnEnable();
    _seed = emitterSeeds->Next();
    _startTime = Time::SinceStart();
}

void ParticleEmitter::BuildMeshes(const Pose& eye, float share) {
    // Subtracting as double before narrowing keeps short ages exact, however long the engine has
    // run.
    const auto seconds = static_cast<float>(Time::SinceStart() - _startTime);
    RandomStream random(_seed);
    std::vector<Vertex> solids;
    std::vector<Vertex> puffs;
    for (const Burst& burst : _bursts) {
        // Rounding up keeps at least one particle of a burst for any share above zero: 10 at a
        // share of 0.25 gives 3.
        const auto count = static_cast<int>(std::ceil(static_cast<float>(burst.count) * share));
        for (int index = 0; index < count; ++index) {
            const std::optional<Particle> particle = burst.Throw(random, GetNode().GetPose(), seconds);
            if (!particle) continue;
            if (burst.IsSolid()) {
                AddSolid(solids, *particle, burst.shape);
            } else {
                AddPuff(puffs, *particle, burst.shape, eye.rotation);
            }
        }
    }
    SetTriangles(_solids, std::move(solids));
    SetTriangles(_puffs, std::move(puffs));
}

} // namespace underbunk
