/*
 * Holds the carried finds as a list of ore ids, with room set by the game's base count and the
 * slots upgrade. Most changes end in AnnounceAndSave, which raises the event and then asks for a
 * save.
 */
#include "player/record/PlayerInventory.h"

#include "core/ports/IAchievements.h"
#include "core/startup/GameManager.h"
#include "player/PlayerManager.h"

#include <algorithm>

namespace underbunk {
namespace {

constexpr int RarestOreId = 7;
/// With the first backpack; each better one holds one more.
constexpr int SpecialItemsAtFirstLevel = 2;

} // namespace

bool PlayerInventory::HasItemInInventory(int itemId) const {
    return std::ranges::find(_itemsInInventory, InventoryItemData{itemId}) != _itemsInInventory.end();
}

bool PlayerInventory::IsFull() const { return std::ssize(_itemsInInventory) == GetInventoryMaxSlots(); }

int PlayerInventory::GetInventoryMaxSlots() const {
    // Halves go to the even neighbour: an upgrade value of 2.5 adds 2 slots, and 3.5 adds 4.
    return GameData().GetInventoryBaseSlotsCount() + RoundHalfToEven(UpgradeValue(UpgradeType::SlotsUpgrade));
}

int PlayerInventory::GetSpecialItemCap() const {
    // An upgrade not owned has level -1, which gives a cap of 1; level 0 gives 2 and level 1 gives
    // 3.
    return Upgrade(UpgradeType::SlotsUpgrade).UpgradeLevel() + SpecialItemsAtFirstLevel;
}

bool PlayerInventory::TryAddOreToInventory(int oreId) {
    if (IsFull()) return false;
    // Comes after the check for room, so an ore that has to stay on the ground does not earn it.
    if (oreId == RarestOreId) UnlockAchievement(AchievementType::BornUnderALuckyStar);
    _itemsInInventory.push_back({oreId});
    AnnounceAndSave();
    return true;
}

void PlayerInventory::RemoveOreFromInventory(InventoryItemData oreData) {
    if (RemoveFirst(oreData)) AnnounceAndSave();
}

// The list is a copy, so a caller may pass the inventory's own items. Each entry removes at most
// one item, and the whole batch raises one event, even if nothing matched.
void PlayerInventory::RemoveOresFromInventory(std::vector<InventoryItemData> oresData) {
    for (const InventoryItemData ore : oresData) RemoveFirst(ore);
    AnnounceAndSave();
}

void PlayerInventory::RemoveOreFromInventoryById(int id) {
    RemoveFirst({id});
    RefreshInventory();
}

void PlayerInventory::ClearInventory() {
    _itemsInInventory.clear();
    AnnounceAndSave();
}

bool PlayerInventory::RemoveFirst(InventoryItemData item) {
    const auto found = std::ranges::find(_itemsInInventory, item);
    if (found == _itemsInInventory.end()) return false;
    _itemsInInventory.erase(found);
    return true;
}

void PlayerInventory::AnnounceAndSave() const {
    RefreshInventory();
    SaveBelongingsSoon();
}

} // namespace underbunk
