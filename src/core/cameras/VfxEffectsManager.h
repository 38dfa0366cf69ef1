#pragma once

#include "core/records/VfxEffectDataSO.h"
#include "core/startup/Singleton.h"

namespace underbunk {

/// Spawns one-off particle effects, and removes them when they have played.
class VfxEffectsManager final : public Singleton<VfxEffectsManager> {
public:
    /// The effect appears a frame later; there is no need to await it.
    Task<> SpawnEffectAtPosition(VfxEffectType effectType, Vec3 position, Quat rotation = {});
};

} // namespace underbunk
