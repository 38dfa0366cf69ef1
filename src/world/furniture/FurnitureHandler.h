#pragma once

#include "core/records/FurnitureDataSO.h"
#include "core/saves/ISerializable.h"
#include "engine/Scripting.h"

namespace underbunk {

/// Keeps the furniture in the player's cell.
class FurnitureHandler final : public Component, public ISerializable {
public:
    void SaveData(GameSerializationData& /*data*/) override {}
    void LoadData(const GameSerializationData& /*data*/) override {}

    float GetFurnituresStatValue(FurnitureStatType /*stat*/) const { return 0; }
    int GetBoughtFurnituresCount() const { return 0; }
    void RefreshFurnituresSnap() {}
};

} // namespace underbunk
