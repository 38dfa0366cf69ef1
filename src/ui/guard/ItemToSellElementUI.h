#pragma once

#include "engine/Scripting.h"
#include "player/record/PlayerInventory.h"

#include <vector>

namespace underbunk {

class Label;

/// A row that shows one kind of find, how many there are of it and what they fetch.
class ItemToSellElementUI final : public Component {
public:
    void Describe(Fields& fields) override;

    /// At least one item, and all of one kind.
    void InitializeItemToSellElement(const std::vector<PlayerInventory::InventoryItemData>& oreToSellData) const;

private:
    Ref<Label> _oreNameText;
    Ref<Label> _oreValueText;
};

} // namespace underbunk
