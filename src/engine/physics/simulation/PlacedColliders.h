#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/shapes/ISurface.h"
#include "engine/physics/shapes/RoundedBox.h"

#include <cstdint>
#include <span>
#include <vector>

namespace underbunk {

/// A collider that is switched on, with its shape as of the last look at its node.
struct PlacedCollider {
    Node* node = nullptr;
    std::uint32_t poseVersion = 0;
    Bounds bounds;
    bool isTrigger = false;
    bool hasMoved = false; ///< Ever since it was switched on, as a door has and a wall has not.
    Ref<Rigidbody> body;
    Collider* collider = nullptr;
    const ISurface* surface = nullptr;
    RoundedBox shape;
    std::uint64_t stamp = 0; ///< Unique to this collider in this place and shape.

    bool IsNear(Vec3 low, Vec3 high) const {
        const Vec3 min = bounds.Min();
        const Vec3 max = bounds.Max();
        return min.x <= high.x && max.x >= low.x && min.z <= high.z && max.z >= low.z && min.y <= high.y &&
               max.y >= low.y;
    }
    bool IsNear(const Bounds& box) const { return IsNear(box.Min(), box.Max()); }
    bool IsSolid() const { return !isTrigger && !shape.IsEmpty(); }
    bool IsMovedByBody() const { return body && body->IsActiveAndEnabled(); }
};

/// All colliders that are switched on. A plain list: every question must first ask each node whether
/// it has moved, which costs as much as the search that a tree would save.
class PlacedColliders {
public:
    void Add(Collider& collider);
    void Remove(const Collider& collider);
    void Reshape(const Collider& collider);

    /// Good until a collider is switched on or off.
    std::span<const PlacedCollider> AsTheyStand();

private:
    std::vector<PlacedCollider>::iterator Find(const Collider& collider);
    void Place(PlacedCollider& placed);

    std::vector<PlacedCollider> _placed;
    std::uint64_t _lastStamp = 0;
};

} // namespace underbunk
