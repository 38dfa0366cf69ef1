#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/terrain/Carve.h"
#include "engine/terrain/TerrainChunk.h"
#include "engine/terrain/TunnelStore.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace underbunk {

/// A box of dirt that can be dug. It wakes as it was last persisted. One exists at a time, so its
/// operations are static; they are harmless while its scene is not loaded.
class Terrain final : public Component {
public:
    static constexpr std::size_t QueueLimit = 16;

    void Describe(Fields& fields) override;

    /// Queues the carve for the terrain's next update. The completion runs once the dirt's look and
    /// collider have changed; wrap it in WhileAlive. False, with no completion to follow, when the queue
    /// is full or there is no terrain.
    static bool RequestCarve(const Carve& carve, std::function<void()> completion = {});

    /// Stores the carves made since the last call; cheap enough for every stroke. Losing focus does it too.
    static void Persist();

    /// Forgets the stored tunnel. The terrain that is loaded stores nothing from here on: reload its scene.
    static void DeletePersistedData();

    /// Metres to the dirt's surface, negative inside it. Levels off at 0.375 either way.
    static float SignedDistance(Vec3 point);
    /// The height below which a tool of this size only scoops. Absent when it cuts all strata whole.
    static std::optional<float> HardGroundFor(float brushSize);

private:
    struct Request {
        Carve carve;
        std::function<void()> completion;
    };

    void Awake() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnDestroy() override;

    void CreateChunks();
    void Apply(const Carve& carve);

    Template _chunk; ///< A node with a TerrainChunk.
    SharedMaterial _material;
    std::shared_ptr<DirtField> _field;
    std::optional<TunnelStore> _store; ///< Absent once the stored tunnel has been deleted.
    std::vector<Ref<TerrainChunk>> _chunks;
    std::vector<Request> _requests;
};

} // namespace underbunk
