/*
 * Decides whether an advert may be asked for, mutes the game while one shows and reports how it
 * ended. A request hands PloverAdsManager two callbacks, and the sound goes off only if the
 * manager takes it; whichever callback then runs ends in EndAdvert, which restores the sound and
 * sends the analytics event. The class also keeps two values about premium offers, which travel
 * through the saved game under the keys below.
 */
#include "services/game/GameAdsSystem.h"

#include "core/audio/AudioManager.h"
#include "core/ports/Tutorial.h"
#include "core/saves/GameSerializationSystem.h"
#include "engine/io/Settings.h"
#include "services/kits/IAnalyticsKit.h"
#include "services/kits/Kits.h"
#include "services/plover/Plover.h"
#include "services/plover/ads/AdsNetworkApplovinMaxSdk.h"
#include "services/plover/ads/AdsNetworkVantor.h"
#include "services/plover/ads/PloverAdsManager.h"

namespace underbunk {
namespace {

constexpr auto InterstitialLocation = "gameover";
constexpr auto AdEventSdkName = "vantorads";
// SaveData and LoadData share these two keys. After a change of either text, the value in an
// existing save is no longer found and falls back to its default.
constexpr auto FirstPremiumWatchTimeKey = "FIRST_PREMIUM_WATCH_TIME";
constexpr auto TimesWatchedPremiumKey = "TIMES_WATCHED_PREMIUM_AD";

void Mute(bool isMuted) { AudioManager::Instance()->HandleSoundMute(isMuted); }

void EndAdvert(AdEventAction action, AdEventType type) {
    Mute(false);
    // A rewarded video on Android, for example, is reported under the placement
    // "Rewarded_Android".
    const std::string placement = fmt::format("{}_{}", type == AdEventType::Interstitial ? "Interstitial" : "Rewarded",
                                              Kits::IsAndroid() ? "Android" : "iOS");
    Kits::Analytics().SendAdEvent(action, type, AdEventSdkName, placement);
}

/// Whatever goes wrong in the caller's action, the sound must come back.
void RunCallersAction(const AdCallback& action) {
    LogFailureOf([&] { CallIfSet(action); });
}

} // namespace

Task<> GameAdsSystem::Initialize() {
    // The services outlast the scene. Started again by a new game, they would log two errors for the
    // networks already named, and keep one more handler that repeats every later configuration step.
    if (!Plover::HasStarted()) InitializePlover();
    LoadAndRegister(*this);
    co_await InitializableSingleton::Initialize();
}

void GameAdsSystem::SaveData(GameSerializationData& data) {
    data.AddData(FirstPremiumWatchTimeKey, SerializableDateTime(_firstPremiumWatchTime));
    data.AddData(TimesWatchedPremiumKey, _timesWatchedPremiumOffer);
}

void GameAdsSystem::LoadData(const GameSerializationData& data) {
    const auto time = data.GetData<SerializableDateTime>(FirstPremiumWatchTimeKey);
    // A time that is absent or invalid becomes DateTime::Min(), which stands for no open window.
    _firstPremiumWatchTime = time && time->IsValid() ? time->GetDateTime() : DateTime::Min();
    _timesWatchedPremiumOffer = data.GetData<int>(TimesWatchedPremiumKey).value_or(0);
}

void GameAdsSystem::ShowInterstitial() const {
    if (!Plover::Initialized() || !Settings::Get<bool>("shows_interstitials") || !Tutorial::AllowsInterstitials() ||
        !PloverAdsManager::CanShowInterstitial(InterstitialLocation)) {
        return;
    }
    const auto onCompleted = [] { EndAdvert(AdEventAction::Show, AdEventType::Interstitial); };
    const auto onFailed = [] { EndAdvert(AdEventAction::FailedShow, AdEventType::Interstitial); };
    // Mutes only when the manager has taken the request: EndAdvert is the one place here that
    // turns the sound on again, and it runs only from the callbacks.
    if (PloverAdsManager::ShowInterstitial(onCompleted, onFailed, InterstitialLocation)) Mute(true);
}

void GameAdsSystem::ShowRewardedVideo(std::function<void()> rewardedAdSuccesAction,
                                      std::function<void()> failedAdAction) const {
    // Neither action runs in this case, so a caller cannot count on hearing back.
    if (!Plover::Initialized()) return;
    const auto onCompleted = [reward = std::move(rewardedAdSuccesAction)] {
        // The reward comes before SaveGame, so that the save already contains it. A failed video
        // neither resets the interstitial timer nor saves.
        RunCallersAction(reward);
        EndAdvert(AdEventAction::Show, AdEventType::RewardedVideo);
        PloverAdsManager::ResetInterstitialTimer(InterstitialLocation);
        SaveGame();
    };
    const auto onFailed = [consolation = std::move(failedAdAction)] {
        RunCallersAction(consolation);
        EndAdvert(AdEventAction::FailedShow, AdEventType::RewardedVideo);
    };
    if (PloverAdsManager::ShowRewardedVideo(onCompleted, onFailed)) Mute(true);
}

void GameAdsSystem::InitializePlover() {
    const auto setting = Settings::Get<std::string>;
    Plover::Initialize(setting(Kits::IsAndroid() ? "app_key_android" : "app_key_ios"), /*debugMode=*/false);
    PloverAdsManager::SetIdForAd("vantor_ads", typeid(AdsNetworkVantor));
    // Both ad units have their ids before the network that uses them is named to the manager.
    AdsNetworkApplovinMaxSdk::SetIdForAdUnit(AdsUnits::Interstitial, setting("interstitial_ad_unit"));
    AdsNetworkApplovinMaxSdk::SetIdForAdUnit(AdsUnits::Rewarded, setting("rewarded_ad_unit"));
    PloverAdsManager::SetIdForAd("applovin_maxsdk", typeid(AdsNetworkApplovinMaxSdk));
}

} // namespace underbunk
