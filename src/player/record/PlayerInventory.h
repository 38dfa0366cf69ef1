#pragma once

#include "core/saves/SavedValues.h"
#include "engine/async/Event.h"

#include <vector>

namespace underbunk {

/// The finds that the player carries. A change asks for a save, unless told otherwise.
class PlayerInventory {
public:
    struct InventoryItemData {
        int ItemId = 0; ///< The id of an ore record.

        void ListSavedMembers(SavedMembers& members) { members.Add("ItemId", ItemId); }
        bool operator==(const InventoryItemData&) const = default;
    };

    Event<const PlayerInventory&> e_OnInventoryStateChanged;

    void ListSavedMembers(SavedMembers& members) { members.Add("ItemsInInventory", _itemsInInventory); }

    /// In the order of their picking up.
    const std::vector<InventoryItemData>& ItemsInInventory() const { return _itemsInInventory; }
    bool HasItemInInventory(int itemId) const;
    /// Also when there are more items than slots.
    bool IsFull() const;
    int GetInventoryMaxSlots() const;
    /// How many drinks, sticks of dynamite and glowsticks, of each, the player can carry.
    int GetSpecialItemCap() const;

    /// False when it is full.
    bool TryAddOreToInventory(int oreId);
    /// Removes the first equal item; without one, nothing happens at all.
    void RemoveOreFromInventory(InventoryItemData oreData);
    void RemoveOresFromInventory(std::vector<InventoryItemData> oresData);
    /// Raises the event even when no such item is carried, and asks for no save.
    void RemoveOreFromInventoryById(int id);
    void ClearInventory();
    /// Only raises the event.
    void RefreshInventory() const { e_OnInventoryStateChanged.Raise(*this); }

private:
    bool RemoveFirst(InventoryItemData item);
    void AnnounceAndSave() const;

    std::vector<InventoryItemData> _itemsInInventory;
};

} // namespace underbunk
