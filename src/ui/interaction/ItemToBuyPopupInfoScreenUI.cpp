/*
 * Listens for changes of the player's current interactable object and shows a card for it, one for
 * sellable items and another for shop dummies. Each change goes to both cards: the one whose cast
 * yields nothing shrinks away, while a matching one is filled and grows. The text helpers are
 * static and use no state of the screen, but the energy figure also depends on the player's
 * present energy value.
 */
#include "ui/interaction/ItemToBuyPopupInfoScreenUI.h"

#include "core/localization/LocalizationSystem.h"
#include "core/startup/GameManager.h"
#include "player/PlayerManager.h"
#include "player/energy/EnergyHandler.h"
#include "player/interaction/InteractionHandler.h"
#include "world/inmates/SellableItemObject.h"
#include "world/warehouse/BaseShopDummyObject.h"

namespace underbunk {
namespace {

constexpr float CardPopTime = 0.1f;

// Gives the gain over what the player has now, not the level's total. With a base of 100, an
// upgrade value of 0.5 and a present value of 120, the result is 100 + 50 - 120 = 30, so the same
// level reads lower as the present value grows.
int EnergyAddedBy(float upgradeValue) {
    const float base = GameData().GetBaseEnergyAmount();
    return RoundHalfToEven(base + upgradeValue * base - Player().GetEnergyHandler()->GetBaseEnergyValue(true));
}

std::string UpgradeValueText(UpgradeType type, float value) {
    // A value of 0.25 becomes 25, shown bare for tools and movement and as +25% for types without
    // a case of their own.
    const int hundredths = RoundHalfToEven(value * 100);
    switch (type) {
    case UpgradeType::ToolUpgrade:
    case UpgradeType::MovementRateUpgrade: return fmt::format("{}", hundredths);
    // Fixed text: the value passed in has no effect for slots.
    case UpgradeType::SlotsUpgrade: return "+5";
    case UpgradeType::EnergyUpgrade: return fmt::format("+{}", EnergyAddedBy(value));
    default: return fmt::format("+{}%", hundredths);
    }
}

} // namespace

std::string ItemToBuyPopupInfoScreenUI::DescribeUpgrade(UpgradeType upgradeType, float upgradeValue) {
    return UpgradeValueText(upgradeType, upgradeValue) + " " + GetAppropriateUpgradeDescription(upgradeType);
}

std::string ItemToBuyPopupInfoScreenUI::GetAppropriateUpgradeDescription(UpgradeType upgradeType) {
    switch (upgradeType) {
    case UpgradeType::ToolUpgrade: return Localized("ui_digging_power");
    case UpgradeType::MovementRateUpgrade: return Localized("ui_movement_rate");
    case UpgradeType::PricesUpgrade: return Localized("ui_better_prices");
    case UpgradeType::SlotsUpgrade: return Localized("ui_slots") + "\n +1 " + Localized("ui_energy_drink_upgrade");
    case UpgradeType::EnergyUpgrade: return Localized("ui_max_energy");
    case UpgradeType::EnergyRestoreUpgrade: return Localized("ui_energy");
    case UpgradeType::CarpetUpgrade: return Localized("ui_carpet_comfort");
    case UpgradeType::ToiletUpgrade: return Localized("ui_flushing_power");
    case UpgradeType::BenchPressEnergyUpgrade: return Localized("ui_stamina");
    case UpgradeType::BasketballAgility: return Localized("ui_agility");
    }
    // Reached only by a value outside the cases above; DescribeUpgrade then shows a figure with no
    // description.
    return {};
}

void ItemToBuyPopupInfoScreenUI::Describe(Fields& fields) {
    fields.Required("itemPopupObject", _itemPopupObject);
    fields.Required("itemNameText", _itemNameText);
    fields.Required("itemUpgradeValueText", _itemUpgradeValueText);
    fields.Required("shopDummyPopupObject", _shopDummyPopupObject);
    fields.Required("shopDummyDecriptionText", _shopDummyDecriptionText);
}

void ItemToBuyPopupInfoScreenUI::OnEnable() {
    // Bound to the enabled state, so the screen has no unsubscribing of its own to do.
    Player().GetInteractionHandler()->e_OnInteractableObjectChanged.SubscribeWhileEnabled(
        this, &ItemToBuyPopupInfoScreenUI::OnInteractableObjectChanged);
}

void ItemToBuyPopupInfoScreenUI::OnInteractableObjectChanged(Ref<IInteractable> currentInteractableObject) const {
    PrepareItemPopup(currentInteractableObject.As<SellableItemObject>());
    PrepareShopDummyPopup(currentInteractableObject.As<BaseShopDummyObject>());
}

void ItemToBuyPopupInfoScreenUI::PrepareItemPopup(Ref<SellableItemObject> sellableObject) const {
    HandleVisibilityAnimation(*_itemPopupObject, static_cast<bool>(sellableObject));
    // The old texts stay in place, so the card keeps them while it shrinks.
    if (!sellableObject) return;
    const UpgradeLevelData& level = sellableObject->GetCurrentUpgradeLevelData();
    _itemNameText->SetText(Localized(level.UpgradeNameKey));
    _itemUpgradeValueText->SetText(DescribeUpgrade(sellableObject->GetSellableObjectUpgradeType(), level.UpgradeValue));
}

void ItemToBuyPopupInfoScreenUI::PrepareShopDummyPopup(Ref<BaseShopDummyObject> dummyObject) const {
    HandleVisibilityAnimation(*_shopDummyPopupObject, static_cast<bool>(dummyObject));
    if (dummyObject) _shopDummyDecriptionText->SetText(dummyObject->GetObjectDescription());
}

void ItemToBuyPopupInfoScreenUI::HandleVisibilityAnimation(Node& targetPopup, bool isPopupVisible) {
    const Vec3 scale(isPopupVisible ? 1 : 0);
    // This must come before the comparison. A card that has only just begun to hide may still be
    // at full size; if it is wanted again, no new tween starts, and the old one would go on
    // shrinking it.
    KillTweens(targetPopup);
    if (targetPopup.LocalScale() != scale) TweenScale(targetPopup, scale, CardPopTime);
}

} // namespace underbunk
