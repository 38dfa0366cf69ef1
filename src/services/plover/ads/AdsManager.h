#pragma once

#include "services/plover/ads/IAdsNetwork.h"

#include <vector>

namespace underbunk {

/// The adapters, which live as long as the Engine.
struct AdsManagerCachedComponentsBundle {
    std::vector<IAdsNetwork*> AdsNetworks;
    std::vector<IHasInterstitial*> InterstitialsNetworks;
    std::vector<IHasRewardedVideo*> RewardedVideos;
};

/// Owns one of each adapter, and shows adverts through whichever has one, with no mediation.
namespace AdsManager {

/// Makes and starts the adapters, once.
void Initialize();
bool Initialized();
AdsManagerCachedComponentsBundle GetCachedComponentsBundle();

/// Both try one adapter at random, then all in order, and call onFailed when none shows.
bool ShowInterstitial(const AdCallback& onCompleted, const AdCallback& onFailed);
bool ShowRewardedVideo(const AdCallback& onComplete, const AdCallback& onFailed);
bool HasInterstitial();
bool HasRewardedVideo();

/// Always true.
bool ShowBanner();
void HideBanner();

} // namespace AdsManager
} // namespace underbunk
