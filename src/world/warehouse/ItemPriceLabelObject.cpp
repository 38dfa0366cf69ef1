/*
 * Sells a consumable or the compass at a price set in the content. TryBuyItem first refuses a full
 * backpack, then leaves the check and the payment to the base class, which calls HandleBuy to
 * deliver. The compass is the one ware that can sell out, and its display object is hidden then.
 */
#include "world/warehouse/ItemPriceLabelObject.h"

#include "core/ports/IToast.h"
#include "player/PlayerManager.h"
#include "player/body/PlayerObject.h"
#include "player/throwables/DynamiteHandler.h"
#include "player/throwables/GlowstickHandler.h"

namespace underbunk {

void ItemPriceLabelObject::Describe(Fields& fields) {
    PriceLabelObjectBase::Describe(fields);
    fields.Required("targetItemObject", _targetItemObject);
    fields.Required("itemType", _itemType);
    fields.Required("itemPrice", _itemPrice);
}

void ItemPriceLabelObject::InitializeLabel() {
    PriceLabelObjectBase::InitializeLabel();
    _targetItemObject->SetActive(!IsSoldOut());
}

bool ItemPriceLabelObject::IsSoldOut() const {
    return _itemType == WarehouseItemType::Compass && PlayerManager::Instance()->HasCompass();
}

bool ItemPriceLabelObject::IsBackpackFull() const {
    // Each backpack matters to its own ware alone, so full dynamite does not block glowsticks. For
    // the compass this is false.
    return (_itemType == WarehouseItemType::Dynamite && Player().GetDynamiteHandler()->IsBackpackFull()) ||
           (_itemType == WarehouseItemType::Glowstick && Player().GetGlowstickHandler()->IsBackpackFull());
}

void ItemPriceLabelObject::TryBuyItem() {
    // This has to come before the base call, which takes the money, or the player would pay for an
    // item he has no room for.
    if (IsBackpackFull()) {
        ShowToast("ui_inventory_full");
        return;
    }
    PriceLabelObjectBase::TryBuyItem();
}

void ItemPriceLabelObject::HandleBuy() {
    switch (_itemType) {
    case WarehouseItemType::Dynamite: Player().GetDynamiteHandler()->AddDynamites(1); break;
    case WarehouseItemType::Glowstick: Player().GetGlowstickHandler()->AddGlowsticks(1); break;
    case WarehouseItemType::Compass: PlayerManager::Instance()->ActivateCompass(); break;
    }
    // Asked after the delivery, so that a compass just bought is already counted.
    _targetItemObject->SetActive(!IsSoldOut());
}

} // namespace underbunk
