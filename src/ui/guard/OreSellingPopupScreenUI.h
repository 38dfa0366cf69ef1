#pragma once

#include "engine/Scripting.h"
#include "world/ports/Screens.h"

namespace underbunk {

class ItemToSellElementUI;
class Label;
class Slider;

/// The negotiation: the player raises the guard's offer, and pays for it in premium currency.
class OreSellingPopupScreenUI final : public Component, public INegotiationScreen {
public:
    void Describe(Fields& fields) override;
    void Offer(Operations& operations) override;

    /// If the guard breaks off, the window closes and the action is dropped.
    void ShowSellingPopup(std::function<void(int)> actionAfterYesClicked,
                          std::vector<PlayerInventory::InventoryItemData> itemsInInventory) override;
    bool IsOpen() const { return _popupContentObject->IsActiveSelf(); }

    void OnYesButtonClicked();
    void OnDisableButtonClicked();
    /// The tutorial points at nothing in this window.
    void HandleTutorialHand() const {}

private:
    void Update() override;

    /// In toilet paper; with the player's upgrade, unless only the objects' price is asked for.
    int GetSellableObjectsPrice(bool getOnlyObjectsPrice) const;
    int GetMaxValueToNegotiate() const;
    /// What the chosen price costs in premium currency.
    int GetNegotiationsPrice() const;

    void PrepareSlider() const;
    void HandlePriceUpdate();
    void UpdateValues() const;
    void UpdateCurrentPriceText() const;

    Ref<Node> _popupContentObject;
    Ref<Node> _closeButton;
    Ref<Label> _totalValueText; ///< Optional, and keeps the text that the layout gives it.
    Ref<Label> _currentPriceText;
    Ref<Label> _minValueText;
    Ref<Label> _maxValueText;
    Ref<Label> _sellButtonText;
    Ref<Slider> _negotiationsSlider;

    std::vector<PlayerInventory::InventoryItemData> _playerItemsInInventory;
    std::vector<Ref<ItemToSellElementUI>> _spawnedItemToSellElements; ///< Empty: the window lists no rows.
    std::function<void(int)> _actionAfterYesClicked;
    int _currentPrice = 0;
    int _premiumPrice = 0;
};

} // namespace underbunk
