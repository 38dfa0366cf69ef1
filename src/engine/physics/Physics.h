#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace underbunk {

enum class Triggers : std::uint8_t { Ignore, Include };

struct RaycastHit {
    Vec3 point;
    Vec3 normal;
    float distance = 0;
    Ref<Collider> collider;
    /// The node of the Rigidbody that the collider belongs to, else the collider's own.
    Ref<Node> node;
};

/// Questions about the colliders as they stand at this very moment.
namespace Physics {

inline constexpr float Gravity = 9.81f;
inline constexpr float UnlimitedDistance = 2147483648.0f;

/// The nearest hit. A ray passes out of a collider in which it starts.
std::optional<RaycastHit> Raycast(const Ray& ray, float distance, LayerMask layers = LayerMask::All(),
                                  Triggers triggers = Triggers::Ignore);

/// The colliders that reach into the sphere. Terrain counts where there is dirt, however deep in it.
std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers = LayerMask::All(),
                                         Triggers triggers = Triggers::Ignore);
std::vector<Ref<Collider>> OverlapBox(const Bounds& box, LayerMask layers = LayerMask::All(),
                                      Triggers triggers = Triggers::Ignore);

} // namespace Physics
} // namespace underbunk
