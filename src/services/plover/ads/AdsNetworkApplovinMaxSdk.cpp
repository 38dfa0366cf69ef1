#include "services/plover/ads/AdsNetworkApplovinMaxSdk.h"

#include "services/kits/IMediationKit.h"
#include "services/kits/Kits.h"

#include <utility>

namespace underbunk {
namespace {

struct AdUnitIdentifiers {
    std::string interstitial = "_interstitial_unit_";
    std::string rewarded = "_rewarded_unit_";
    std::string banner = "_banner_unit_";
};

const EngineLocal<AdUnitIdentifiers> adUnits;

void CallOnce(AdCallback& callback) { CallIfSet(std::exchange(callback, nullptr)); }

} // namespace

void AdsNetworkApplovinMaxSdk::SetIdForAdUnit(AdsUnits unit, const std::string& id) {
    switch (unit) {
    case AdsUnits::Interstitial: adUnits->interstitial = id; break;
    case AdsUnits::Rewarded: adUnits->rewarded = id; break;
    case AdsUnits::Banner: adUnits->banner = id; break;
    }
}

void AdsNetworkApplovinMaxSdk::Initialize() {
    Kits::Mediation().e_OnInitialized.Subscribe(this, &AdsNetworkApplovinMaxSdk::OnSdkInitialized);
    Kits::Mediation().Initialize();
}

bool AdsNetworkApplovinMaxSdk::ShowInterstitial(const AdCallback& onCompleted, const AdCallback& onFailed) {
    if (!HasInterstitial()) {
        Log::Info("The interstitial is not ready");
        PreloadInterstitial();
        return false;
    }
    _onCompleted = onCompleted;
    _onFailed = onFailed;
    Kits::Mediation().Interstitials().Show(adUnits->interstitial);
    return true;
}

void AdsNetworkApplovinMaxSdk::PreloadInterstitial() {
    Log::Info("Loading an interstitial for " + adUnits->interstitial);
    Kits::Mediation().Interstitials().Load(adUnits->interstitial);
}

bool AdsNetworkApplovinMaxSdk::HasInterstitial() const {
    return Kits::Mediation().Interstitials().IsReady(adUnits->interstitial);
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
    Kits::Mediation().RewardedVideos().Show(adUnits->rewarded);
    return true;
}

void AdsNetworkApplovinMaxSdk::PreloadRewardedVideos() {
    Log::Info("Loading a rewarded video for " + adUnits->rewarded);
    Kits::Mediation().RewardedVideos().Load(adUnits->rewarded);
}

bool AdsNetworkApplovinMaxSdk::HasRewardedVideo() const {
    return Kits::Mediation().RewardedVideos().IsReady(adUnits->rewarded);
}

void AdsNetworkApplovinMaxSdk::ShowBanner() {
    IMediationKit& kit = Kits::Mediation();
    kit.CreateBannerAtBottom(adUnits->banner);
    kit.SetBannerBackgroundColor(adUnits->banner, Colors::Black);
    kit.SetBannerShown(adUnits->banner, true);
}

void AdsNetworkApplovinMaxSdk::HideBanner() {
    Kits::Mediation().SetBannerShown(adUnits->banner, false);
    Kits::Mediation().DestroyBanner(adUnits->banner);
}

void AdsNetworkApplovinMaxSdk::OnSdkInitialized() {
    Log::Info("The mediation kit has started, preloading ads");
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
        PreloadRewardedVideos();
        CallOnce(_onFailed);
        Log::Error("[AppLovin] Couldn't display a rewarded ad. Error Code: " + error);
    });
    videos.e_OnHidden.Subscribe(this, [this] {
        PreloadRewardedVideos();
        const bool isRewardStillOwed = _onCompleted != nullptr;
        if (isRewardStillOwed) CallOnce(_onFailed);
        Log::Info("[AppLovin] Rewarded ad hidden.");
    });
    videos.e_OnRewardReceived.Subscribe(this, [this] {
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
        CallOnce(_onCompleted);
        Log::Info("[AppLovin] Interstitial ad hidden.");
    });
}

} // namespace underbunk
