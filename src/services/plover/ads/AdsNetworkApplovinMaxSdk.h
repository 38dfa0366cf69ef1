#pragma once

#include "engine/async/Event.h"
#include "services/plover/ads/IAdsNetwork.h"

#include <string>

namespace underbunk {

/// The adapter of the mediation kit. It serves one advert at a time: its pair of callbacks belongs to
/// the last one shown.
class AdsNetworkApplovinMaxSdk final : public Object,
                                       public IAdsNetwork,
                                       public IHasInterstitial,
                                       public IHasRewardedVideo,
                                       public IHasBanner {
public:
    static void SetIdForAdUnit(AdsUnits unit, const std::string& id);

    void Initialize() override;
    std::string_view FullName() const override { return "plover.Ads.Networks.AdsNetworkApplovinMaxSdk"; }

    bool ShowInterstitial(const AdCallback& onCompleted, const AdCallback& onFailed) override;
    void PreloadInterstitial() override;
    bool HasInterstitial() const override;

    /// A video that closes before its reward has come ends in onFailed.
    bool ShowRewardedVideo(const AdCallback& onCompleted, const AdCallback& onFailed) override;
    void PreloadRewardedVideos() override;
    bool HasRewardedVideo() const override;

    void ShowBanner() override;
    void HideBanner() override;

    static inline const StaticEvent<> OnFinishedSdkInitialization;

private:
    void OnSdkInitialized();
    void ListenToRewardedVideos();
    void ListenToInterstitials();

    AdCallback _onCompleted;
    AdCallback _onFailed;
};

} // namespace underbunk
