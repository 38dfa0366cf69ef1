#pragma once

#include "engine/physics/simulation/PlacedColliders.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace underbunk {

/// Moves a capsule through one fixed step. A contact solver would turn a velocity that is set anew in
/// every step into hops at seams and a run up steep walls, so this works on positions alone.
class Walker {
public:
    struct State {
        RoundedBox capsule;
        Vec3 velocity;
        bool isGrounded = false;
    };

    /// The node's own colliders, other bodies and the ignored layers are no obstacle.
    Walker(const State& state, const Node& node, LayerMask ignoredLayers, std::span<const PlacedCollider> colliders);

    State Step(float seconds);

private:
    /// Which way a face that is too steep to stand on pushes.
    enum class Push : std::uint8_t { Sideways, AlongNormal };

    void Advance(float seconds);
    void LookAround(float reach);
    bool IsBuried() const;
    /// One stride up out of dirt that holds the feet, as after the tunnel is filled in round him. False where
    /// something solid is in the way, such as a floor over the dirt: the body walks on as it can instead.
    bool RiseThroughDirt();
    /// How far the capsule reaches into the colliders that are not terrain, 0 or less.
    float DeepestIntoSolids() const;
    /// Ground, unless it is an edge that the middle of the foot has passed: a body that stands
    /// over a hole with its round foot on the rim slips in.
    bool IsFoothold(Vec3 normal);
    bool HasGroundUnderMiddle();

    /// A stride of one standing on the ground.
    void Stride(Vec3 stride);
    void Rise(float seconds);
    void Fall(float seconds);
    /// Whether an edge with nothing under the middle of the foot holds it: a stride over a kerb may set
    /// down on its edge, while a foot at rest there slips off.
    enum class Footing : std::uint8_t { Footholds, AnyEdge };
    /// Sinks until something is in the way; true when that is ground.
    bool SinkToGround(float distance, Footing footing = Footing::Footholds);

    void Move(Vec3 offset, Push push);
    /// False when the capsule is wedged in.
    bool PushOut(Push push);
    Separation Deepest() const;
    template <class Visitor>
    void ForEachGap(Visitor visit) const;
    Vec3& Position() { return _state.capsule.pose.position; }

    State _state;
    const Node* _node;
    LayerMask _ignoredLayers;
    std::span<const PlacedCollider> _colliders;
    std::vector<const PlacedCollider*> _solids;
    std::vector<const ISurface*> _surfaces;
    std::vector<Triangle> _triangles;
    std::optional<Vec3> _footingCheckedAt;
    bool _hasFooting = false;
};

} // namespace underbunk
