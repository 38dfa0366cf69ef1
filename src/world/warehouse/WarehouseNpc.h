#pragma once

#include "core/saves/ISerializable.h"
#include "world/npc/NpcBaseObject.h"

namespace underbunk {

/// The keeper of the warehouse. Talking to her opens the window that sells a larger cell.
class WarehouseNpc final : public NpcBaseObject, public ISerializable {
public:
    void Interact(InteractionActionType action) override;
    void SaveData(GameSerializationData& data) override;
    void LoadData(const GameSerializationData& data) override;

private:
    int _interactionsCount = 0;
};

} // namespace underbunk
