#pragma once

#include "core/saves/ISerializable.h"
#include "world/npc/NpcBaseObject.h"

namespace underbunk {

/// The keeper of the warehouse.
class WarehouseNpc final : public NpcBaseObject, public ISerializable {
public:
    void SaveData(GameSerializationData& /*data*/) override {}
    void LoadData(const GameSerializationData& /*data*/) override {}
};

} // namespace underbunk
