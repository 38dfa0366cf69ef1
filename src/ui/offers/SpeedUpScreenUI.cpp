/*
 * Offers a speed-up for premium currency or an advert, with the caller supplying the action, the
 * price and the test of whether the offer still stands. ShowSpeedUpPopup stores these, and both
 * buttons end in InvokeActionAfterSpeedUp. Update keeps asking for price and test, so the popup
 * follows a changing price and closes when the offer lapses.
 */
#include "ui/offers/SpeedUpScreenUI.h"

#include "engine/gui/text/Label.h"
#include "services/game/AnalyticsSystem.h"
#include "services/game/GameAdsSystem.h"
#include "ui/offers/PremiumPrice.h"

namespace underbunk {

void SpeedUpScreenUI::Describe(Fields& fields) {
    fields.Required("popupObject", _popupObject);
    fields.Required("speedUpInfoText", _speedUpInfoText);
    fields.Required("premiumCostText", _premiumCostText);
}

void SpeedUpScreenUI::Offer(Operations& operations) {
    operations.Add("OnPremiumButtonClicked", this, &SpeedUpScreenUI::OnPremiumButtonClicked);
    operations.Add("OnAdButtonClicked", this, &SpeedUpScreenUI::OnAdButtonClicked);
}

void SpeedUpScreenUI::ShowSpeedUpPopup(std::function<void()> actionAfterSpeedUp,
                                       std::function<int()> getPremiumCostFunc, std::function<bool()> canStillSpeedUp,
                                       const std::string& speedUpInfoText, SpeedUpType speedUpType) {
    // Each showing replaces all the callbacks of the one before.
    _actionAfterSpeedUp = std::move(actionAfterSpeedUp);
    _getPremiumCostFunc = std::move(getPremiumCostFunc);
    _canStillSpeedUpFunc = std::move(canStillSpeedUp);
    _speedUpType = speedUpType;
    _speedUpInfoText->SetText(speedUpInfoText);
    _popupObject->SetActive(true);
}

void SpeedUpScreenUI::OnPremiumButtonClicked() {
    if (!PayPremiumQuietly(GetPremiumCost())) return;
    SendAnalyticsEvent(fmt::format("SpeedUp_Premium_{}", EnumName(_speedUpType)));
    InvokeActionAfterSpeedUp();
}

void SpeedUpScreenUI::OnAdButtonClicked() {
    // The type and the action are read when the callback runs, not at the tap.
    GameAdsSystem::Instance()->ShowRewardedVideo(WhileAlive(this, [this] {
        SendAnalyticsEvent(fmt::format("SpeedUp_Ad_{}", EnumName(_speedUpType)));
        InvokeActionAfterSpeedUp();
    }));
}

void SpeedUpScreenUI::InvokeActionAfterSpeedUp() const {
    if (_actionAfterSpeedUp) _actionAfterSpeedUp();
    _popupObject->SetActive(false);
}

void SpeedUpScreenUI::Update() {
    UpdatePremiumCostText();
    CheckIfCanStillSpeedUp();
}

void SpeedUpScreenUI::UpdatePremiumCostText() const {
    // While the popup is hidden the price is not asked for.
    if (_popupObject->IsActiveSelf()) _premiumCostText->SetText(PremiumPriceText(GetPremiumCost()));
}

void SpeedUpScreenUI::CheckIfCanStillSpeedUp() {
    // An offer without a test does not lapse. The test is also asked while the popup is hidden,
    // until it fails once and is dropped.
    if (!_canStillSpeedUpFunc || _canStillSpeedUpFunc()) return;
    _canStillSpeedUpFunc = nullptr;
    _popupObject->SetActive(false);
}

} // namespace underbunk
