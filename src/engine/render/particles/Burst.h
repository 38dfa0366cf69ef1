#pragma once

#include "engine/base/Random.h"
#include "engine/io/Fields.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace underbunk {

enum class ParticleShape : std::uint8_t {
    Chunk,    ///< A tumbling lump.
    Splinter, ///< A long one.
    Flake,    ///< A flat one.
    Puff,     ///< A soft disc that grows and fades.
    Flame,    ///< A puff that needs no light.
};

/// One particle at one moment, in the world.
struct Particle {
    Pose pose;
    float size = 0;
    Color color;
};

/// Particles of one kind, thrown together along the emitter's +Z. Each Vec2 is a least and a most.
struct Burst {
    void Describe(Fields& fields);

    bool IsSolid() const { return shape != ParticleShape::Puff && shape != ParticleShape::Flame; }
    /// Draws the next particle from the stream and tells where it is after the seconds; absent once it is over.
    std::optional<Particle> Throw(RandomStream& random, const Pose& origin, float seconds) const;

    ParticleShape shape = ParticleShape::Chunk;
    int count = 0;
    std::vector<Color> colors;
    Vec2 size;         ///< Metres across.
    Vec2 speed;        ///< Metres a second.
    Vec2 lifetime;     ///< Seconds.
    float spread = 45; ///< Degrees from the axis; 180 is every way.
    float radius = 0;  ///< Of the ball in which they start.
    float gravity = 9.81f;
    float drag = 0.5f; ///< The rate at which the air takes their speed.
    float growth = 1;  ///< The size at the end, as a multiple of the first.
};

} // namespace underbunk
