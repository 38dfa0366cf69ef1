#pragma once

#include "core/saves/ISerializable.h"
#include "player/interaction/BaseInteractableObject.h"
#include "player/record/PlayerInventory.h"

#include <memory>
#include <vector>

namespace underbunk {

/// The table on which the player lays out his finds for the guard.
class ItemTableObject final : public BaseInteractableObject, public ISerializable {
public:
    void Describe(Fields& fields) override;
    bool CanBeInteracted() const override;
    void Interact(InteractionActionType action) override;
    void SaveData(GameSerializationData& data) override;
    /// Skips an id that no ore has.
    void LoadData(const GameSerializationData& data) override;

    bool IsEmpty() const { return _itemsOnTable.empty(); }
    /// In the order in which they were put down.
    std::vector<PlayerInventory::InventoryItemData> GetItemsFromTable() const;
    /// In toilet paper, each item rounded by itself.
    int GetTableItemsPrice() const;
    /// Adds the items to the player's tally, once the tutorial lets sales count.
    void CountItemsAsSold() const;

    /// Moves the first item of the inventory here.
    void TryPutItemOnTable();
    void ClearItemTable();
    /// The table counts as empty at once, while the items fly to the target one after another.
    Task<> ClearItemTableWithAnimation(Ref<Node> animationTarget);
    bool IsAnimationRunning() const { return _isAnimationRunning; }

private:
    /// An item counts from the moment it leaves the inventory; the copy that shows it comes later.
    struct LaidItem {
        int oreId = 0;
        Ref<Node> copy;
    };
    using LaidItems = std::vector<std::shared_ptr<LaidItem>>;

    static void DestroyCopies(const LaidItems& items);

    Task<> PutItemOnToTable(int oreId, Vec3 spawnPoint);
    Node& EmptiestSpot() const;

    std::vector<Ref<Node>> _itemParents;
    LaidItems _itemsOnTable;
    bool _isAnimationRunning = false;
};

} // namespace underbunk
