/*
 * Shows adverts through the mediation kit and keeps the next one loading. Once the kit reports
 * that it has started, the adapter preloads both full-screen kinds and listens to their events. A
 * show stores the caller's two callbacks, and the kit's later events decide which one runs.
 * Closing an advert or failing to display it also asks for the next load. The ad unit ids are
 * shared state held by the Engine, not by the adapter.
 */
#include "services/plover/ads/AdsNetworkApplovinMaxSdk.h"

#include "services/kits/IMediationKit.h"
#include "services/kits/Kits.h"

#include <utility>

namespace underbunk {
namespace {

// These defaults apply until SetIdForAdUnit replaces them.
struct AdUnitIdentifiers {
    std::string _interstitialAdUnitIdentifier = "_interstitial_unit_";
    std::string _rewardedAdUnitIdentifier = "_rewarded_unit_";
    std::string _bannerAdUnitIdentifier = "_banner_unit_";
};

const EngineLocal<AdUnitIdentifiers> adUnits;

// Empties the stored callback before running it. A second event for the same show then finds
// nothing to call, and a callback that starts another show can store a new one without having it
// wiped afterwards.
void CallOnce(AdCallback& callback) { CallIfSet(std::exchange(callback, nullptr)); }

} // namespace

// Affects calls made from now on. An advert already loaded under the old id no longer counts as
// ready, because readiness is asked for by the current id.
void AdsNetworkApplovinMaxSdk::SetIdForAdUnit(AdsUnits unit, const std::string& id) {
    switch (unit) {
    case AdsUnits::Interstitial: adUnits->_interstitialAdUnitIdentifier = id; break;
    case AdsUnits::Rewarded: adUnits->_rewardedAdUnitIdentifier = id; break;
    case AdsUnits::Banner: adUnits->_bannerAdUnitIdentifier = id; break;
    }
}

void AdsNetworkApplovinMaxSdk::Initialize() {
    // Subscribed first, so that a kit that starts at once is still heard.
    Kits::Mediation().e_OnInitialized.Subscribe(this, &AdsNetworkApplovinMaxSdk::OnSdkInitialized);
    Kits::Mediation().Initialize();
}

bool AdsNetworkApplovinMaxSdk::ShowInterstitial(const AdCallback& onCompleted, const AdCallback& onFailed) {
    if (!HasInterstitial()) {
        Log::Info("The interstitial is not ready");
        // Asks for an advert now so that a later attempt may succeed. Returning false without
        // calling onFailed lets AdsManager try its other adapters and report a failure itself.
        PreloadInterstitial();
        return false;
    }
    // Stored before Show, whose events may need them. Interstitials and rewarded videos share this
    // one pair, so it belongs to the latest show of either kind.
    _onCompleted = onCompleted;
    _onFailed = onFailed;
    Kits::Mediation().Interstitials().Show(adUnits->_interstitialAdUnitIdentifier);
    return true;
}

void AdsNetworkApplovinMaxSdk::PreloadInterstitial() {
    Log::Info("Loading an interstitial for " + adUnits->_interstitialAdUnitIdentifier);
    Kits::Mediation().Interstitials().Load(adUnits->_interstitialAdUnitIdentifier);
}

bool AdsNetworkApplovinMaxSdk::HasInterstitial() const {
    return Kits::Mediation().Interstitials().IsReady(adUnits->_interstitialAdUnitIdentifier);
}

bool AdsNetworkApplovinMaxSdk::ShowRewardedVideo(const AdCallback& onCompleted, const AdCallback& onFailed) {
    if (!HasRewardedVideo()) {
        Log::Info("The rewarded video is not ready");
        PreloadRewardedVideos();
        return false;
    }
    _onCompleted = onCompleted;
    _onFailed = onFailed;
    Log::Info("Showing a rewarded video");
    Kits::Mediation().RewardedVideos().Show(adUnits->_rewardedAdUnitIdentifier);
    // True means only that the show was requested; a display failure still arrives later, through
    // onFailed.
    return true;
}

void AdsNetworkApplovinMaxSdk::PreloadRewardedVideos() {
    Log::Info("Loading a rewarded video for " + adUnits->_rewardedAdUnitIdentifier);
    Kits::Mediation().RewardedVideos().Load(adUnits->_rewardedAdUnitIdentifier);
}

bool AdsNetworkApplovinMaxSdk::HasRewardedVideo() const {
    return Kits::Mediation().RewardedVideos().IsReady(adUnits->_rewardedAdUnitIdentifier);
}

// The banner is created before it is coloured and shown, as both steps refer to it by its ad unit.
void AdsNetworkApplovinMaxSdk::ShowBanner() {
    IMediationKit& kit = Kits::Mediation();
    kit.CreateBannerAtBottom(adUnits->_bannerAdUnitIdentifier);
    kit.SetBannerBackgroundColor(adUnits->_bannerAdUnitIdentifier, Colors::Black);
    kit.SetBannerShown(adUnits->_bannerAdUnitIdentifier, true);
}

void AdsNetworkApplovinMaxSdk::HideBanner() {
    Kits::Mediation().SetBannerShown(adUnits->_bannerAdUnitIdentifier, false);
    // The banner is destroyed as well as hidden, so ShowBanner creates it afresh each time.
    Kits::Mediation().DestroyBanner(adUnits->_bannerAdUnitIdentifier);
}

void AdsNetworkApplovinMaxSdk::OnSdkInitialized() {
    Log::Info("The mediation kit has started, preloading ads");
    // Raised before the preloads, so a listener that sets ad unit ids here still has them used for
    // the first loads.
    OnFinishedSdkInitialization.Raise();
    PreloadInterstitial();
    PreloadRewardedVideos();
    ListenToRewardedVideos();
    ListenToInterstitials();
}

void AdsNetworkApplovinMaxSdk::ListenToRewardedVideos() {
    IMediatedAds& videos = Kits::Mediation().RewardedVideos();
    videos.e_OnLoaded.Subscribe(this, [] { Log::Info("[AppLovin] Rewarded ad loaded."); });
    videos.e_OnLoadFailed.Subscribe(this, [this](const std::string& error) {
        PreloadRewardedVideos();
        Log::Error("[AppLovin] Couldn't load rewarded ad. Error Code: " + error);
    });
    videos.e_OnDisplayFailed.Subscribe(this, [this](const std::string& error) {
        // The failed video is replaced first, so loading is already under way when the caller's
        // callback runs.
        PreloadRewardedVideos();
        CallOnce(_onFailed);
        Log::Error("[AppLovin] Couldn't display a rewarded ad. Error Code: " + error);
    });
    videos.e_OnHidden.Subscribe(this, [this] {
        PreloadRewardedVideos();
        // The reward event empties _onCompleted. If it is still set when the video closes, no
        // reward has come, as when the player leaves early, and the caller is told of a failure.
        // If the reward came first, closing calls nothing more.
        const bool isRewardStillOwed = _onCompleted != nullptr;
        if (isRewardStillOwed) CallOnce(_onFailed);
        Log::Info("[AppLovin] Rewarded ad hidden.");
    });
    videos.e_OnRewardReceived.Subscribe(this, [this] {
        // The reward, not the closing of the video, is what counts as completion here.
        CallOnce(_onCompleted);
        Log::Info("[AppLovin] Rewarded ad receive success.");
    });
}

void AdsNetworkApplovinMaxSdk::ListenToInterstitials() {
    IMediatedAds& interstitials = Kits::Mediation().Interstitials();
    interstitials.e_OnLoaded.Subscribe(this, [] { Log::Info("[AppLovin] Interstitial ad loaded."); });
    interstitials.e_OnLoadFailed.Subscribe(this, [this](const std::string& error) {
        PreloadInterstitial();
        Log::Error("Couldn't load an interstitial: " + error);
    });
    interstitials.e_OnDisplayFailed.Subscribe(this, [this](const std::string& error) {
        PreloadInterstitial();
        CallOnce(_onFailed);
        Log::Error("Couldn't display an interstitial: " + error);
    });
    interstitials.e_OnHidden.Subscribe(this, [this] {
        PreloadInterstitial();
        // An interstitial has no reward to wait for, so closing it completes the show.
        CallOnce(_onCompleted);
        Log::Info("[AppLovin] Interstitial ad hidden.");
    });
}

} // namespace underbunk
