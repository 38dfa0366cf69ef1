/*
 * Declares an ad network that is also the listener for the ad service's start, load and show
 * reports. Callers use the public show, preload and ready methods; the service answers through the
 * private overrides, and the two sides meet in _contexts. A unit goes from registered to ready to
 * showing, and back to loading when the show ends.
 */
#pragma once

#include "services/kits/IAdService.h"
#include "services/plover/ads/IAdsNetwork.h"

#include <map>
#include <string>

namespace underbunk {

/// The adapter of the ad service. It keeps one interstitial and one rewarded video loaded.
class AdsNetworkVantor final : public Object,
                               public IAdsNetwork,
                               public IHasInterstitial,
                               public IHasRewardedVideo,
                               public IAdServiceStartListener,
                               public IAdServiceLoadListener,
                               public IAdServiceShowListener {
public:
    /// Both take effect when called before Initialize. The game id starts as the setting "ad_service_game_id".
    static void SetGameId(const std::string& gameId);
    static void SetAdUnitId(AdsUnits unit, const std::string& id);

    void Initialize() override;
    std::string_view FullName() const override { return "plover.Ads.Networks.AdsNetworkVantor"; }

    bool ShowInterstitial(const AdCallback& onComplete, const AdCallback& onFailed) override;
    // Only requests a load; HasInterstitial turns true later, when OnAdLoaded arrives.
    void PreloadInterstitial() override;
    bool HasInterstitial() const override;

    /// A video that the player skips ends in onFailed.
    bool ShowRewardedVideo(const AdCallback& onComplete, const AdCallback& onFailed) override;
    void PreloadRewardedVideos() override;
    bool HasRewardedVideo() const override;

private:
    // The state of one placement. The callbacks are set only between the start of a show and its
    // end.
    struct AdUnitContext {
        AdsUnits Unit = AdsUnits::Interstitial;
        AdCallback OnCompleted;
        AdCallback OnFailed;
        // True from a load report until Show uses the advert.
        bool Ready = false;
    };

    void OnInitializationComplete() override;
    void OnInitializationFailed(const AdServiceError& error) override;
    void OnAdLoaded(const std::string& placement) override;
    void OnAdFailedToLoad(const std::string& placement, const AdServiceError& error) override;
    void OnShowFailure(const std::string& placement, const AdServiceError& error) override;
    void OnShowComplete(const std::string& placement, AdCompletionState state) override;

    void Register(AdsUnits unit, const std::string& placement);
    bool IsReady(const std::string& placement) const;
    // On false, neither callback has been kept or called, so the caller may try another network.
    bool Show(AdsUnits unit, const std::string& placement, const AdCallback& onComplete, const AdCallback& onFailed);
    // Takes a pointer to OnCompleted or OnFailed, so both endings share the same clean-up and
    // reload.
    void EndShow(const std::string& placement, AdCallback AdUnitContext::* outcome);

    std::map<std::string, AdUnitContext> _contexts; ///< By placement.
};

} // namespace underbunk
