#pragma once

#include "player/interaction/BaseInteractableObject.h"

namespace underbunk {

class Label;

/// Nothing in the warehouse can be bought with the stool or a piece of furniture in hand.
bool IsPlayerFreeToShop();

/// A price tag in the warehouse, which sells its ware for premium currency.
class PriceLabelObjectBase : public BaseInteractableObject {
public:
    void Describe(Fields& fields) override;
    bool CanBeInteracted() const override { return IsPlayerFreeToShop(); }
    void Interact(InteractionActionType action) override;
    void Offer(Operations& operations) override;

    void TryBuy() { TryBuyItem(); }
    /// Charges and delivers, or tells the player why not.
    virtual void TryBuyItem();
    virtual void InitializeLabel() { UpdatePriceText(); }
    virtual float GetItemPrice() const = 0;

protected:
    void OnEnable() override;

    /// Delivers before it returns, so that no save holds the payment without the ware.
    virtual void HandleBuy() = 0;

    void UpdatePriceText() const;
    void ShowPriceText(bool isShown) const;

private:
    Ref<Label> _priceText;
    /// The tag stands free, and from behind its plate hid the price: a newcomer took a ware there for one without.
    Ref<Label> _priceTextBehind;
};

} // namespace underbunk
