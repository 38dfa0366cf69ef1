/*
 * Runs the negotiation window, from the slider's range to the finished sale. ShowSellingPopup
 * stores the items and the callback, sets the slider and opens the window; from then on Update
 * turns the slider's position into a price in rolls and a premium cost. Yes takes the payment,
 * empties the table, records the guard's debt and hands the price to the callback. Any change of
 * the guard's state closes the window, by the same path as the close button.
 */
#include "ui/guard/OreSellingPopupScreenUI.h"

#include "core/localization/LocalizationSystem.h"
#include "core/ports/IScreens.h"
#include "core/records/ResourcesSystem.h"
#include "core/startup/GameManager.h"
#include "engine/gui/controls/Slider.h"
#include "engine/gui/text/Label.h"
#include "player/PlayerManager.h"
#include "player/body/PlayerObject.h"
#include "player/interaction/InteractionHandler.h"
#include "services/game/GameAdsSystem.h"
#include "ui/offers/PremiumPrice.h"
#include "ui/widgets/PopUp.h"
#include "ui/widgets/Punch.h"
#include "world/cell/ItemTableObject.h"
#include "world/environment/EnvironmentManager.h"
#include "world/guard/PolicemanNpc.h"

#include <algorithm>
#include <utility>

namespace underbunk {
namespace {

constexpr int RollsPerPremiumStep = 5;
constexpr float PricePunchStrength = 0.2f;
constexpr float PricePunchSeconds = 0.1f;

// Both switches go on in ShowSellingPopup and off in OnDisableButtonClicked. A way of closing that
// skips the latter would leave the player held.
void HoldPlayer(bool isHeld) {
    Port<IScreens>()->PrepareGameForUiWindow(isHeld);
    Player().GetInteractionHandler()->HandleInteractionBlock(isHeld);
}

std::string InRolls(int count) { return fmt::format("<sprite index=0> {}", count); }

} // namespace

void OreSellingPopupScreenUI::Describe(Fields& fields) {
    fields.Required("popupContentObject", _popupContentObject);
    fields.Required("closeButton", _closeButton);
    fields.Optional("totalValueText", _totalValueText);
    fields.Required("currentPriceText", _currentPriceText);
    fields.Required("minValueText", _minValueText);
    fields.Required("maxValueText", _maxValueText);
    fields.Required("sellButtonText", _sellButtonText);
    fields.Required("negotiationsSlider", _negotiationsSlider);
}

void OreSellingPopupScreenUI::Offer(Operations& operations) {
    operations.Add("OnYesButtonClicked", this, &OreSellingPopupScreenUI::OnYesButtonClicked);
    operations.Add("OnDisableButtonClicked", this, &OreSellingPopupScreenUI::OnDisableButtonClicked);
}

void OreSellingPopupScreenUI::ShowSellingPopup(std::function<void(int)> actionAfterYesClicked,
                                               std::vector<PlayerInventory::InventoryItemData> itemsInInventory) {
    // Showing the window again while it is open must not subscribe a second time.
    if (!IsOpen())
        Prison().GetPolicemanNpc()->e_OnCurrentPolicemanStateChanged.Subscribe(
            this, &OreSellingPopupScreenUI::OnDisableButtonClicked);
    HoldPlayer(true);
    _actionAfterYesClicked = std::move(actionAfterYesClicked);
    // The items must be stored before PrepareSlider, which prices them, and the slider must be set
    // before HandlePriceUpdate, which reads its value and minimum.
    _playerItemsInInventory = std::move(itemsInInventory);
    _closeButton->SetActive(true);
    PrepareSlider();
    HandlePriceUpdate();
    PopUp(*_popupContentObject);
}

void OreSellingPopupScreenUI::PrepareSlider() const {
    const int lowest = GetSellableObjectsPrice(false);
    const int highest = GetMaxValueToNegotiate();
    _negotiationsSlider->SetInteractable(true);
    _negotiationsSlider->SetMinValue(static_cast<float>(lowest));
    _negotiationsSlider->SetMaxValue(static_cast<float>(highest));
    _negotiationsSlider->SetValue(static_cast<float>(lowest));
    _minValueText->SetText(InRolls(lowest));
    _maxValueText->SetText(InRolls(highest));
}

void OreSellingPopupScreenUI::Update() {
    // The slider is polled each frame while the window is open, so no change event is needed.
    if (IsOpen()) HandlePriceUpdate();
}

void OreSellingPopupScreenUI::HandlePriceUpdate() {
    _currentPrice = RoundHalfToEven(_negotiationsSlider->Value());
    // Needs the _currentPrice set just above.
    _premiumPrice = GetNegotiationsPrice();
    UpdateValues();
}

void OreSellingPopupScreenUI::UpdateValues() const {
    const std::string cost = _premiumPrice > 0 ? PremiumPriceText(_premiumPrice) : "";
    _sellButtonText->SetText(fmt::format("{} {}", Localized("ui_sell"), cost));
    UpdateCurrentPriceText();
}

void OreSellingPopupScreenUI::UpdateCurrentPriceText() const {
    Punch(_currentPriceText->GetNode(), PricePunchStrength, PricePunchSeconds);
    _currentPriceText->SetText(fmt::format("{} {}", Localized("ui_sell_price"), InRolls(_currentPrice)));
}

int OreSellingPopupScreenUI::GetSellableObjectsPrice(bool getOnlyObjectsPrice) const {
    float price = 0;
    for (const auto& item : _playerItemsInInventory) price += Resources().GetItemDataById(item.ItemId)->GetOreCost();
    // Rounding comes last, on the whole sum: two items at 1.5 with an upgrade of 0.25 give 3 *
    // 1.25 = 3.75, so 4.
    return RoundHalfToEven(getOnlyObjectsPrice ? price : price * (1 + UpgradeValue(UpgradeType::PricesUpgrade)));
}

int OreSellingPopupScreenUI::GetMaxValueToNegotiate() const {
    const int price = GetSellableObjectsPrice(true);
    // The raise is capped both by the allowed difference and by doubling. With a difference of 30,
    // a price of 10 tops out at 20 and a price of 50 at 80. Worthless or absent items give 1.
    return price <= 0 ? 1 : std::min(price + GameData().GetMaxPaperDiff(), 2 * price);
}

int OreSellingPopupScreenUI::GetNegotiationsPrice() const {
    const int extraRolls = RoundHalfToEven(static_cast<float>(_currentPrice) - _negotiationsSlider->MinValue());
    // Integer division charges full steps only: 4 extra rolls cost nothing, 12 cost two steps.
    return GameData().GetPriceNegotiationsCostForFivePaper() * (extraRolls / RollsPerPremiumStep);
}

void OreSellingPopupScreenUI::OnYesButtonClicked() {
    // The open check comes first, so a click on a closed window takes no payment. If the payment
    // fails, the window stays as it was.
    if (!IsOpen() || !PayPremiumQuietly(_premiumPrice)) return;
    _negotiationsSlider->SetInteractable(false);
    _closeButton->SetActive(false);

    const Ref<ItemTableObject> table = Prison().GetItemTableObject();
    // Counted while the items still lie on the table.
    table->CountItemsAsSold();
    table->ClearItemTable();
    Prison().GetPolicemanNpc()->Trade().OwePaper(_currentPrice);
    // Emptying the member first means the callback can run only once per showing. It may change
    // the guard's state, and so close this window before the call below does.
    if (const auto sell = std::exchange(_actionAfterYesClicked, nullptr)) sell(_currentPrice);
    GameAdsSystem::Instance()->ShowInterstitial();
    OnDisableButtonClicked();
}

void OreSellingPopupScreenUI::OnDisableButtonClicked() {
    // Can run twice in one sale, so each step must bear repeating. The callback may stay stored
    // after a close, but Yes refuses it while the window is closed and the next showing replaces
    // it.
    Prison().GetPolicemanNpc()->e_OnCurrentPolicemanStateChanged.Unsubscribe(this);
    HoldPlayer(false);
    _popupContentObject->SetActive(false);
}

} // namespace underbunk
