/*
 * Restores a carried count from the save and raises one event for each count set, so listeners
 * hear of a loaded count as they do of a later change.
 */
#include "player/body/CarriedItemHandler.h"

#include "core/saves/GameSerializationSystem.h"
#include "player/PlayerManager.h"

namespace underbunk {

void CarriedItemHandler::Start() { LoadAndRegister(*this); }

void CarriedItemHandler::LoadData(const GameSerializationData& data) {
    if (const std::optional<int> count = data.TryGetData<int>(_saveKey)) SetCount(*count);
}

bool CarriedItemHandler::IsBackpackFull() const { return _count >= Inventory().GetSpecialItemCap(); }

void CarriedItemHandler::SetCount(int count) {
    _count = count;
    e_OnCountChanged.Raise();
}

} // namespace underbunk
