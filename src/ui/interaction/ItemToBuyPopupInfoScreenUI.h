#pragma once

#include "core/records/UpgradeDataSO.h"
#include "engine/Scripting.h"
#include "engine/gui/text/Label.h"

namespace underbunk {

class BaseShopDummyObject;
class IInteractable;
class SellableItemObject;

/// The card that says what an inmate's offer, or a thing on display in the warehouse, is good for.
class ItemToBuyPopupInfoScreenUI final : public Component {
public:
    /// What a level of that value gives, such as "+25% for your finds".
    static std::string DescribeUpgrade(UpgradeType upgradeType, float upgradeValue);
    static std::string GetAppropriateUpgradeDescription(UpgradeType upgradeType);

    void Describe(Fields& fields) override;

    void OnInteractableObjectChanged(Ref<IInteractable> currentInteractableObject) const;
    /// Each hides its card for an absent object.
    void PrepareItemPopup(Ref<SellableItemObject> sellableObject) const;
    void PrepareShopDummyPopup(Ref<BaseShopDummyObject> dummyObject) const;

private:
    static void HandleVisibilityAnimation(Node& targetPopup, bool isPopupVisible);

    void OnEnable() override;

    Ref<Node> _itemPopupObject;
    Ref<Label> _itemNameText;
    Ref<Label> _itemUpgradeValueText;
    Ref<Node> _shopDummyPopupObject;
    Ref<Label> _shopDummyDecriptionText;
};

} // namespace underbunk
