/*
 * Fills one row with a find's name, count and total price, taking the first item's record to stand
 * for the whole list.
 */
#include "ui/guard/ItemToSellElementUI.h"

#include "core/records/ResourcesSystem.h"
#include "engine/gui/text/Label.h"

namespace underbunk {

void ItemToSellElementUI::Describe(Fields& fields) {
    fields.Required("oreNameText", _oreNameText);
    fields.Required("oreValueText", _oreValueText);
}

void ItemToSellElementUI::InitializeItemToSellElement(
    const std::vector<PlayerInventory::InventoryItemData>& oreToSellData) const {
    const OreDataSO* ore = Resources().GetItemDataById(oreToSellData.at(0).ItemId);
    if (!ore) return;
    // Rounded once, after multiplying: three at 1.5 make 4.5, shown as 4. An unknown id has
    // returned already, leaving both labels as they were.
    const int price = RoundHalfToEven(ore->GetOreCost() * static_cast<float>(oreToSellData.size()));
    _oreNameText->SetText(ore->GetOreName());
    _oreValueText->SetText(fmt::format("x{} = <sprite index=0> {}", oreToSellData.size(), price));
}

} // namespace underbunk
