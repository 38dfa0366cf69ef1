#pragma once

#include "engine/scene/Component.h"
#include "engine/terrain/Carve.h"

#include <cstddef>
#include <functional>

namespace underbunk {

/// A box of dirt that can be dug. It wakes as it was last persisted. One exists at a time, so its
/// operations are static; they are harmless while its scene is not loaded.
class Terrain final : public Component {
public:
    static constexpr std::size_t QueueLimit = 16;

    /// Queues the carve for the start of the next frame. The completion runs once the dirt's look and
    /// collider have changed; wrap it in WhileAlive. False, with no completion to follow, when the queue
    /// is full or there is no terrain.
    static bool RequestCarve(const Carve& carve, std::function<void()> completion = {});

    /// Stores the carves made since the last call; cheap enough for every stroke. Losing focus does it too.
    static void Persist();

    /// Forgets the stored tunnel. The terrain that is loaded stores nothing from here on: reload its scene.
    static void DeletePersistedData();

    /// Metres to the dirt's surface, negative inside it. Levels off at 0.375 either way.
    static float SignedDistance(Vec3 point);
};

} // namespace underbunk
