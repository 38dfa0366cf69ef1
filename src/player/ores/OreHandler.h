#pragma once

#include "core/saves/ISerializable.h"
#include "player/ores/OreEntity.h"

namespace underbunk {

/// Keeps the finds that lie in the dirt.
class OreHandler final : public Component, public ISerializable {
public:
    void SaveData(GameSerializationData& /*data*/) override {}
    void LoadData(const GameSerializationData& /*data*/) override {}

    /// A copy to look at, without a collider; absent when there is no such ore.
    Task<Ref<OreEntity>> SpawnItemDummy(int /*itemId*/) { co_return nullptr; }
};

} // namespace underbunk
