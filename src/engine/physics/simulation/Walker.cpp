#include "engine/physics/simulation/Walker.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace underbunk {
namespace {

/// The steepest ground is 60 degrees: its normal's height, and its rise in a metre.
constexpr float FlatEnough = 0.5f;
constexpr float SteepestRise = 1.74f;
/// Ground flatter than this is met under the body's middle anyway.
constexpr float Level = 0.95f;
/// Well under the capsule's radius, so that no stride ends beyond a face.
constexpr float LongestStride = 0.1f;
/// How far a stride lifts to get over a kerb. The round of the capsule's foot takes as much again,
/// so a lump of 0.3 on a tunnel floor is stepped onto, while a bench or a bed is not.
constexpr float StepLift = 0.15f;
constexpr float TopSpeed = 60;
/// An overlap that is left alone.
constexpr float Slop = 0.001f;

bool IsGround(Vec3 normal) { return normal.y >= FlatEnough; }

/// What touches a foot that rests with nothing under its middle. It slips off an edge, unless something on the
/// other side holds it there, as in a groove or a pit narrower than the foot.
class Wedge {
public:
    void Add(const Separation& gap, bool bearsWeight) {
        const Vec3 side = Horizontal(gap.normal);
        if (gap.distance < 2 * Slop && glm::length(side) > 0.1f)
            _touches.push_back({glm::normalize(side), bearsWeight});
    }

    bool Holds() const {
        return std::ranges::any_of(_touches, [&](const Touch& bearing) {
            return bearing.bearsWeight && std::ranges::any_of(_touches, [&](const Touch& other) {
                       return glm::dot(bearing.side, other.side) < -0.5f;
                   });
        });
    }

private:
    struct Touch {
        Vec3 side;
        bool bearsWeight = false;
    };
    std::vector<Touch> _touches;
};

} // namespace

Walker::Walker(const State& state, const Node& node, LayerMask ignoredLayers, std::span<const PlacedCollider> colliders)
    : _state(state), _node(&node), _ignoredLayers(ignoredLayers), _colliders(colliders) {}

Walker::State Walker::Step(float seconds) {
    _state.velocity.y -= Physics::Gravity * seconds;
    _state.velocity = glm::clamp(_state.velocity, -TopSpeed, TopSpeed);
    const int strides = 1 + static_cast<int>(glm::length(_state.velocity) * seconds / LongestStride);
    for (int stride = 0; stride < strides; ++stride) Advance(seconds / static_cast<float>(strides));
    return _state;
}

void Walker::Advance(float seconds) {
    const Vec3 stride = Horizontal(_state.velocity) * seconds;
    const float steepestDrop = glm::length(stride) * SteepestRise + 0.01f;
    LookAround(glm::length(_state.velocity) * seconds + steepestDrop + StepLift + 0.02f);
    if (IsBuried() && RiseThroughDirt()) return;

    if (_state.isGrounded) {
        Stride(stride);
    } else {
        Move(stride, Push::Sideways);
    }
    if (_state.velocity.y > 0) {
        Rise(seconds);
        return;
    }
    const Vec3 beforeSinking = Position();
    if (_state.isGrounded && SinkToGround(steepestDrop)) {
        _state.velocity.y = 0;
        return;
    }
    Position() = beforeSinking;
    Fall(seconds);
}

void Walker::Stride(Vec3 stride) {
    const Vec3 start = Position();
    Move(stride, Push::Sideways);
    const float length = glm::length(stride);
    const Vec3 heading = stride / std::max(length, Slop);
    const auto progress = [&] { return glm::dot(Position() - start, heading); };
    if (progress() > length - Slop) return;

    // Held by a kerb: over it, if there is room above it and ground on it.
    const Vec3 walked = Position();
    const float walkedProgress = progress();
    Position() = start;
    Move({0, StepLift, 0}, Push::AlongNormal);
    const float lifted = Position().y - start.y;
    Move(stride, Push::Sideways);
    const bool isOnKerb = SinkToGround(lifted, Footing::AnyEdge) && Position().y > start.y + Slop;
    if (!isOnKerb || progress() < walkedProgress + length / 4) Position() = walked;
}

void Walker::LookAround(float reach) {
    _footingCheckedAt.reset();
    Bounds box = _state.capsule.WorldBounds();
    box.extents += reach;
    _solids.clear();
    _surfaces.clear();
    _triangles.clear();
    for (const PlacedCollider& placed : _colliders) {
        if (!placed.IsNear(box) || !placed.IsSolid() || placed.IsMovedByBody()) continue;
        if (_ignoredLayers.Contains(placed.node->Layer()) || placed.node->IsUnder(*_node)) continue;
        if (placed.surface) {
            _surfaces.push_back(placed.surface);
            placed.surface->CollectTriangles(box, _triangles);
        } else {
            _solids.push_back(&placed);
        }
    }
    const Segment spine = _state.capsule.Spine();
    std::erase_if(_triangles, [&](const Triangle& triangle) {
        return triangle.SeparationFrom(spine).distance > _state.capsule.radius + reach;
    });
}

bool Walker::IsFoothold(Vec3 normal) { return IsGround(normal) && (normal.y > Level || HasGroundUnderMiddle()); }

bool Walker::HasGroundUnderMiddle() {
    if (_footingCheckedAt == Position()) return _hasFooting;
    // As deep as the steepest ground lies under the middle of the foot.
    const float depth = _state.capsule.radius / FlatEnough + 0.05f;
    const Ray down{_state.capsule.Spine().from, Axis::Down};
    const auto meets = [&](const auto& shape) {
        const std::optional<Separation> hit = shape.Raycast(down);
        return hit && hit->distance < depth;
    };
    _hasFooting = std::ranges::any_of(_triangles, meets) ||
                  std::ranges::any_of(_solids, [&](const PlacedCollider* solid) { return meets(solid->shape); });
    _footingCheckedAt = Position();
    return _hasFooting;
}

bool Walker::IsBuried() const {
    const Vec3 feet = _state.capsule.Spine().from;
    return std::ranges::any_of(_surfaces, [&](const ISurface* surface) { return surface->IsSolidAt(feet); });
}

bool Walker::RiseThroughDirt() {
    const Vec3 start = Position();
    const float overlap = std::min(DeepestIntoSolids(), 0.0f);
    Position().y += LongestStride;
    if (DeepestIntoSolids() < overlap - Slop) {
        Position() = start;
        return false;
    }
    _state.velocity.y = 0;
    return true;
}

float Walker::DeepestIntoSolids() const {
    const Segment spine = _state.capsule.Spine();
    float deepest = 0;
    for (const PlacedCollider* solid : _solids)
        deepest = std::min(deepest, solid->shape.SeparationFrom(spine).distance - _state.capsule.radius);
    return deepest;
}

void Walker::Rise(float seconds) {
    const float height = Position().y;
    const float wanted = _state.velocity.y * seconds;
    Move({0, wanted, 0}, Push::AlongNormal);
    const float risen = Position().y - height;
    if (risen < wanted - Slop) _state.velocity.y = std::max(risen / seconds, 0.0f);
    _state.isGrounded = false;
}

void Walker::Fall(float seconds) {
    const float height = Position().y;
    const float wanted = -_state.velocity.y * seconds;
    _state.isGrounded = SinkToGround(wanted);
    if (_state.isGrounded) {
        _state.velocity.y = 0;
        return;
    }
    const float left = wanted - (height - Position().y);
    if (left < Slop / 10) return;
    Move({0, -left, 0}, Push::AlongNormal);
    _state.velocity.y = std::min((Position().y - height) / seconds, 0.0f);
}

bool Walker::SinkToGround(float distance, Footing footing) {
    // Each round sinks to where the nearest face would be met if it were flat, which is never too far.
    constexpr int Rounds = 6;
    for (int round = 0; round < Rounds; ++round) {
        float room = distance;
        float roomAboveGround = distance + 1;
        Wedge wedge;
        ForEachGap([&](const Separation& gap) {
            const bool isFoothold = footing == Footing::AnyEdge ? IsGround(gap.normal) : IsFoothold(gap.normal);
            if (isFoothold) {
                roomAboveGround = std::min(roomAboveGround, std::max(gap.distance, 0.0f) / gap.normal.y);
            } else if (gap.normal.y > 0.01f) {
                room = std::min(room, std::max(gap.distance + Slop, 0.0f) / gap.normal.y);
            }
            if (!isFoothold) wedge.Add(gap, gap.normal.y > 0.01f);
        });
        if (roomAboveGround < Slop / 4) return true;
        room = std::min(room, roomAboveGround);
        if (room < Slop / 100) return roomAboveGround < 4 * Slop || wedge.Holds();
        Position().y -= room;
        distance -= room;
    }
    return false;
}

void Walker::Move(Vec3 offset, Push push) {
    const Vec3 start = Position();
    Position() += offset;
    if (PushOut(push)) return;
    Position() = start;
    if (Deepest().distance > -5 * Slop) return;

    // Squeezed, as between a door and a wall: better to pass through the door.
    std::erase_if(_solids, [&](const PlacedCollider* solid) {
        return solid->hasMoved && !IsGround(solid->shape.SeparationFrom(_state.capsule.Spine()).normal);
    });
    Position() += offset;
    PushOut(push);
}

bool Walker::PushOut(Push push) {
    // Only the deepest overlap counts in each round. So the edge of the next box in a floor, which
    // would tilt the push, is left behind by leaving the floor.
    constexpr int Rounds = 12;
    for (int round = 0; round < Rounds; ++round) {
        const auto [distance, normal] = Deepest();
        if (distance > -2 * Slop) return true;
        const Vec3 sideways = Horizontal(normal);
        if (IsFoothold(normal)) {
            Position().y -= distance / normal.y;
        } else if (push == Push::Sideways && glm::length(sideways) > 0.3f) {
            Position() -= sideways * (distance / glm::dot(sideways, sideways));
        } else {
            Position() -= normal * distance;
        }
    }
    return false;
}

Separation Walker::Deepest() const {
    Separation deepest;
    ForEachGap([&](const Separation& gap) {
        if (gap.distance < deepest.distance) deepest = gap;
    });
    return deepest;
}

template <class Visitor>
void Walker::ForEachGap(Visitor visit) const {
    const Segment spine = _state.capsule.Spine();
    const auto visitSkin = [&](const Separation& fromSpine) {
        visit(Separation{fromSpine.distance - _state.capsule.radius, fromSpine.normal});
    };
    for (const PlacedCollider* solid : _solids) visitSkin(solid->shape.SeparationFrom(spine));
    for (const Triangle& triangle : _triangles) visitSkin(triangle.SeparationFrom(spine));
}

} // namespace underbunk
