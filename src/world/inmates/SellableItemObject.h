#pragma once

#include "core/records/UpgradeDataSO.h"
#include "player/interaction/BaseInteractableObject.h"

#include <functional>

namespace underbunk {

class Collider;

/// What an inmate holds out through his bars: the next level of one upgrade, for toilet paper.
class SellableItemObject final : public BaseInteractableObject {
public:
    /// Raised when the bought thing has reached the player.
    Event<> e_onSellableItemBought;

    void Describe(Fields& fields) override;
    InteractionActions GetInteractionActions() const override;
    std::string GetObjectName() const override;
    bool CanBeInteracted() const override;
    void PrepareForInteraction() override { ShowPriceCloud(true); }
    void EndInteraction(bool isRefresh) override;
    void Interact(InteractionActionType action) override;

    UpgradeType GetSellableObjectUpgradeType() const { return _upgradeType; }
    const UpgradeLevelData& GetCurrentUpgradeLevelData() const { return _currentUpgradeLevelData; }
    /// The discount is the player's respect in the prison.
    int GetItemCost(bool afterDiscount) const;
    /// There is a level left to sell. The refill never runs out.
    bool CanUpgrade() const;

    /// Shows the next level, if there is one, a frame later.
    Task<> ReloadSellableItem(std::function<void()> actionAfterBuyClicked,
                              std::function<void(bool)> priceCloudVisibilityAction, Vec3 targetPaperAnimationPos);
    void ClearCurrentItem();

private:
    void ShowPriceCloud(bool isShown) const;
    void ShowModel(Node& model);
    void HandleBuy(InteractionActionType action);
    void HandOver(Ref<Node> model);

    UpgradeType _upgradeType{};
    Ref<Collider> _collider;

    UpgradeLevelData _currentUpgradeLevelData;
    int _itemCost = 0;
    Ref<Node> _currentSpawnedItem; ///< Absent from the moment it is paid for.
    std::function<void()> _actionAfterBuyClicked;
    std::function<void(bool)> _priceCloudVisibilityAction;
    Vec3 _targetPaperAnimationPos;
};

} // namespace underbunk
