/*
 * Computes where a particle is at a given time straight from random draws and formulas, with no
 * stepping from frame to frame. Throw leans on the checks in Describe, as it picks from the colors
 * and divides by the drag. The order of its draws is part of the result: moving one changes the
 * look of the particles.
 */
#include "engine/render/particles/Burst.h"

#include <algorithm>
#include <cmath>

namespace underbunk {
namespace {

/// Evenly spread over the cone round +Z.
Vec3 RandomDirection(RandomStream& random, float spreadDegrees) {
    // Equal steps of z cut equal areas from a sphere, whereas an even angle would crowd the axis.
    // A spread of 180 gives z from -1 to 1, the whole sphere.
    const float z = random.Range(std::cos(glm::radians(spreadDegrees)), 1.0f);
    const float turn = glm::radians(random.Range(0.0f, 360.0f));
    return {Vec2(std::cos(turn), std::sin(turn)) * std::sqrt(std::max(1 - z * z, 0.0f)), z};
}

} // namespace

void Burst::Describe(Fields& fields) {
    fields.Required("shape", shape);
    fields.Required("count", count);
    fields.Required("colors", colors);
    fields.Required("size", size);
    fields.Required("speed", speed);
    fields.Required("lifetime", lifetime);
    fields.Optional("spread", spread);
    fields.Optional("radius", radius);
    fields.Optional("gravity", gravity);
    fields.Optional("drag", drag);
    fields.Optional("growth", growth);
    if (colors.empty()) fields.Fail("\"colors\" is empty");
    if (drag <= 0) fields.Fail("\"drag\" must be above 0");
}

std::optional<Particle> Burst::Throw(RandomStream& random, const Pose& origin, float seconds) const {
    // A stream of its own keeps the particles after this one the same once it is over.
    RandomStream own(random.Next());
    const float life = own.Range(lifetime.x, lifetime.y);
    if (seconds >= life) return std::nullopt;
    const float age = seconds / life;

    const Vec3 heading = origin.rotation * RandomDirection(own, spread);
    const Vec3 velocity = heading * own.Range(speed.x, speed.y);
    const Vec3 start = origin.position + RandomDirection(own, 180) * radius;
    // The integral of exp(-drag * t), by which the first velocity is multiplied. With a drag of
    // 0.5, 2 seconds count as about 1.26, and no time counts as more than 1 / drag = 2.
    const float coasting = (1 - std::exp(-drag * seconds)) / drag;
    const Vec3 fall = Axis::Down * (gravity / drag * (seconds - coasting));
    const Vec3 spinAxis = RandomDirection(own, 180);

    Particle particle;
    particle.pose = {start + velocity * coasting + fall,
                     glm::angleAxis(own.Range(4.0f, 12.0f) * (1 + seconds), spinAxis)};
    // The square root puts most of the growth early: a quarter of the way through its life a
    // particle has made half of it.
    particle.size = own.Range(size.x, size.y) * glm::mix(1.0f, growth, std::sqrt(age));
    particle.color = colors[own.Range(0, static_cast<int>(colors.size()))];
    if (IsSolid()) {
        particle.size *= 1 - glm::smoothstep(0.7f, 1.0f, age);
    } else {
        particle.color.a *= 1 - glm::smoothstep(0.15f, 1.0f, age);
    }
    return particle;
}

} // namespace underbunk
