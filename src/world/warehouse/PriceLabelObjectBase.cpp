/*
 * Holds the steps that the warehouse's price labels share. A Buy action and the "TryBuy" operation
 * both end in TryBuyItem, which checks, charges, plays the sound and calls the subclass's
 * HandleBuy. The label is set up by the event that the game is initialized, not when it is
 * enabled.
 */
#include "world/warehouse/PriceLabelObjectBase.h"

#include "core/audio/AudioManager.h"
#include "core/startup/GameManager.h"
#include "engine/gui/text/Label.h"
#include "player/PlayerManager.h"
#include "player/body/PlayerObject.h"
#include "world/environment/EntitiesManager.h"
#include "world/furniture/FurnitureHandler.h"

namespace underbunk {

bool IsPlayerFreeToShop() { return !Player().IsStoolModeActive() && !Furniture().IsFurnitureModeEnabled(); }

void PriceLabelObjectBase::Describe(Fields& fields) {
    BaseInteractableObject::Describe(fields);
    fields.Required("priceText", _priceText);
    fields.Required("priceTextBehind", _priceTextBehind);
}

void PriceLabelObjectBase::Offer(Operations& operations) {
    operations.Add("TryBuy", this, &PriceLabelObjectBase::TryBuy);
}

void PriceLabelObjectBase::OnEnable() {
    // InitializeLabel is virtual, so the subclass's version runs although the base's is named
    // here.
    GameManager::e_OnGameInitialized.SubscribeWhileEnabled(this, &PriceLabelObjectBase::InitializeLabel);
}

void PriceLabelObjectBase::Interact(InteractionActionType action) {
    BaseInteractableObject::Interact(action);
    if (action == InteractionActionType::Buy) TryBuyItem();
}

void PriceLabelObjectBase::TryBuyItem() {
    // The payment is tried last because it takes the money: a player with the stool in hand is
    // turned away uncharged. A failed payment ends the purchase without sound or ware.
    if (!CanBeInteracted() || !PlayerManager::Instance()->TryPay(PlayerCurrencyType::Premium, GetItemPrice())) return;
    PlaySound(SoundType::WarehouseBuy, true);
    HandleBuy();
}

void PriceLabelObjectBase::UpdatePriceText() const {
    const std::string price = fmt::format("<sprite index=1> {}", ToText(GetItemPrice()));
    _priceText->SetText(price);
    _priceTextBehind->SetText(price);
}

void PriceLabelObjectBase::ShowPriceText(bool isShown) const {
    _priceText->GetNode().SetActive(isShown);
    _priceTextBehind->GetNode().SetActive(isShown);
}

} // namespace underbunk
