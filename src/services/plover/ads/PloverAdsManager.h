#pragma once

#include "services/plover/ads/IAdsNetwork.h"

#include <string>
#include <typeindex>

/// Shows adverts through the networks that the mediation picks, and keeps an interstitial timer for
/// each location. Without a configuration it falls back on AdsManager.
///
/// A show operation returns true when an advert has started: one of the callbacks then follows. Before
/// it returns false it calls onFailed, except when rewarded videos are not configured at all.
namespace underbunk::PloverAdsManager {

void Initialize();
bool Initialized();
/// Says which adapter serves a network name of the configuration.
void SetIdForAd(const std::string& id, std::type_index adapterClass);

bool ShowInterstitial(const AdCallback& onCompleted, const AdCallback& onFailed, const std::string& location);
/// Whether the location's timer allows one. The first question sets the timer.
bool CanShowInterstitial(const std::string& location);
void ResetInterstitialTimer(const std::string& location);
/// Whether the timer allows one and a network has one loaded.
bool HasInterstitial(const std::string& location);
/// In seconds; -1 for a location that has no timer yet.
float GetInterstitialTimeLeftToShow(const std::string& location);

bool ShowRewardedVideo(const AdCallback& onCompleted, const AdCallback& onFailed);
bool HasRewardedVideo();

bool ShowBanner();
void HideBanner();

} // namespace underbunk::PloverAdsManager
