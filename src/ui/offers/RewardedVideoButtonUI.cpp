/*
 * Shows an advert on a tap and pays the configured currency from its callback. For the premium
 * currency it also keeps a count and a start time in the ads system, which together limit the taps
 * within a window. InitializeOffer clears both when the window is over.
 */
#include "ui/offers/RewardedVideoButtonUI.h"

#include "engine/io/IDevice.h"
#include "player/PlayerManager.h"
#include "services/game/AnalyticsSystem.h"
#include "services/game/GameAdsSystem.h"
#include "ui/widgets/AnimatedButton.h"

namespace underbunk {
namespace {

constexpr std::chrono::hours PremiumOfferWindow{24};
constexpr int PremiumOffersInWindow = 10;

} // namespace

void RewardedVideoButtonUI::Describe(Fields& fields) {
    fields.Required("currencyRewardType", _currencyRewardType);
    fields.Required("rewardAmount", _rewardAmount);
    fields.Optional("offerButton", _offerButton);
}

void RewardedVideoButtonUI::Offer(Operations& operations) {
    operations.Add("OnRewardedVideoButtonClick", this, &RewardedVideoButtonUI::OnRewardedVideoButtonClick);
}

void RewardedVideoButtonUI::OnRewardedVideoButtonClick() {
    GameAdsSystem& ads = *GameAdsSystem::Instance();
    if (!Device().IsNetworkReachable()) return;
    if (IsPremium() && ads.TimesWatchedPremiumOffer() >= PremiumOffersInWindow) return;

    AnalyticsSystem::Instance()->SendEvent("BANK_AD_TAP", IsPremium() ? "Bank_Ad_Tapped_Premium" : "Bank_Ad_Tapped");
    ads.ShowRewardedVideo(WhileAlive(this, [this] {
        PlayerManager::Instance()->AddPlayerCurrency(_currencyRewardType, static_cast<float>(_rewardAmount));
    }));
    if (!IsPremium()) return;
    // DateTime::Min marks a window not yet begun, so only its first tap sets the time. This must
    // come before InitializeOffer, which would otherwise find the window long over and clear the
    // tap just counted.
    if (ads.FirstPremiumWatchTime() == DateTime::Min()) ads.SetPremiumOfferWatchTime(DateTime::Now());
    ads.AddWatchedPremiumOfferCount();
    InitializeOffer();
}

void RewardedVideoButtonUI::InitializeOffer() const {
    if (!IsPremium()) return;
    GameAdsSystem& ads = *GameAdsSystem::Instance();
    // A window begun at 9:00 keeps its count until 9:00 the next day.
    if (DateTime::Now() - ads.FirstPremiumWatchTime() < PremiumOfferWindow) return;
    ads.SetPremiumOfferWatchTime(DateTime::Min());
    ads.ResetWatchedPremiumOfferCount();
}

} // namespace underbunk
