/*
 * Keeps an item button in step with the player's stock and asks the matching handler to use an
 * item on a click. The configured type picks the handler for both jobs. Three events lead to
 * RefreshButton: the game being initialized, the slots upgrade changing and the item count
 * changing.
 */
#include "ui/controls/tools/CustomActionButtonUI.h"

#include "core/startup/GameManager.h"
#include "player/PlayerManager.h"
#include "player/energy/EnergyDrinkHandler.h"
#include "player/throwables/DynamiteHandler.h"
#include "player/throwables/GlowstickHandler.h"
#include "ui/controls/Availability.h"
#include "ui/widgets/Punch.h"

namespace underbunk {

void CustomActionButtonUI::Describe(Fields& fields) {
    fields.Required("customActionButtonType", _customActionButtonType);
    fields.Required("canvasGroup", _canvasGroup);
    fields.Required("itemAmountText", _itemAmountText);
}

void CustomActionButtonUI::Offer(Operations& operations) {
    operations.Add("OnButtonClicked", this, &CustomActionButtonUI::OnButtonClicked);
}

void CustomActionButtonUI::OnEnable() {
    GameManager::e_OnGameInitialized.SubscribeWhileEnabled(this, &CustomActionButtonUI::RefreshButton);
    // The label also shows the cap, which can change while the count stays the same.
    Upgrade(UpgradeType::SlotsUpgrade)
        .e_OnUpgradeStateChanged.SubscribeWhileEnabled(this, &CustomActionButtonUI::RefreshButton);
    SubscribeAppropriateEvents();
}

void CustomActionButtonUI::SubscribeAppropriateEvents() {
    Items().e_OnCountChanged.SubscribeWhileEnabled(this, &CustomActionButtonUI::RefreshButton);
}

// Drops only the count subscription; the two others made in OnEnable stay.
void CustomActionButtonUI::UnsubscribeAppropriateEvents() { Items().e_OnCountChanged.Unsubscribe(this); }

void CustomActionButtonUI::RefreshButton() {
    const int count = Items().Count();
    Punch(_itemAmountText->GetNode());
    // With 2 carried and a cap of 5 this reads "2/5".
    _itemAmountText->SetText(fmt::format("{}/{}", count, Inventory().GetSpecialItemCap()));
    // At zero the button is both dimmed and dead; a single item brings both back.
    _canvasGroup->SetInteractable(count > 0);
    ShowAvailability(*_canvasGroup, count > 0);
}

// The stock isn't checked here: the interactable flag set in RefreshButton is what holds back
// clicks at zero.
void CustomActionButtonUI::OnButtonClicked() {
    switch (_customActionButtonType) {
    case CustomActionButtonType::EnergyDrink: Player().GetEnergyDrinkHandler()->DrinkEnergyDrink(); break;
    case CustomActionButtonType::Dynamite: Player().GetDynamiteHandler()->ThrowDynamite(); break;
    case CustomActionButtonType::Glowstick: Player().GetGlowstickHandler()->ThrowGlowstick(); break;
    }
}

// Whatever isn't one of the two tested types falls through to the glowstick handler, so a new type
// needs a branch here as well as a case in OnButtonClicked.
CarriedItemHandler& CustomActionButtonUI::Items() const {
    if (_customActionButtonType == CustomActionButtonType::EnergyDrink) return *Player().GetEnergyDrinkHandler();
    if (_customActionButtonType == CustomActionButtonType::Dynamite) return *Player().GetDynamiteHandler();
    return *Player().GetGlowstickHandler();
}

} // namespace underbunk
