/*
 * Decides whether an advert may be shown and which network shows it. An interstitial must pass the
 * ad type check and its location's timer, a rewarded video only the type check; then the mediation
 * names networks one by one until an adapter starts an advert. The timers, the name mapping and
 * the adapters found at start-up live in one AdFront per engine. Until Initialize has succeeded,
 * requests go to AdsManager instead, and banners go there at all times.
 */
#include "services/plover/ads/PloverAdsManager.h"

#include "engine/base/Numbers.h"
#include "engine/base/Time.h"
#include "services/plover/Plover.h"
#include "services/plover/PloverSettings.h"
#include "services/plover/ads/AdsManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <optional>

namespace underbunk::PloverAdsManager {
namespace {

using PloverSettings::InterstitialAdTypeString;
using PloverSettings::RewardedAdTypeString;

// Bounds the loop in ShowThroughMediation, which could otherwise run on for as long as the
// mediation names networks that cannot show.
constexpr int TryLimit = 10;
constexpr int DefaultFirstBootSeconds = 60;
// Any negative time means that the location is switched off; CanShowInterstitial tests the sign
// before it compares with the clock.
constexpr float Never = -1;
constexpr auto DefaultLocation = "gameover";

struct AdFront {
    bool isInitialized = false;
    // From a network name in the configuration to the adapter's exact class. The first entry for a
    // name stays.
    std::map<std::string, std::type_index> IdMap;
    AdsManagerCachedComponentsBundle _cachedComponents;
    /// The game time from which each location may show an interstitial.
    std::map<std::string, float> NextInterstitialsTimesMap;
};

AdFront& Front() { return Engine::State<AdFront>(); }

float Now() { return static_cast<float>(Time::SinceStart()); }

// The location's own key wins over the general key, and the default applies when neither is
// present. With 30 under the own key and 90 under the general one, the delay is 30.
float GetInterstitialDelay(const std::string& location) {
    const std::string ownKey = ReplaceAll(PloverSettings::InterstitialDelayKeyLocationTemplate, "{0}", location);
    for (const std::string& key : {ownKey, std::string(PloverSettings::InterstitialDelayKey)}) {
        // Without this test the loop would return at the first key and never reach the general one
        // or the default.
        if (Plover::HasMetadataKey(key)) return static_cast<float>(Plover::GetMetadataValue(key, 0));
    }
    return PloverSettings::DefaultInterstitialDelay;
}

// At game time 100 a delay of 30 gives 130, and a delay of 0 allows the next one at once. A
// negative delay switches the location off.
float CalculateNextInterstitialTimeForLocation(const std::string& location) {
    const float delay = GetInterstitialDelay(location);
    return delay < 0 ? Never : Now() + delay;
}

// This is a point in game time, not a wait from now: with 60, a location first asked about at 75
// is due at once.
float FirstInterstitialTime(const std::string& location) {
    if (GetInterstitialDelay(location) < 0) return Never;
    return static_cast<float>(
        Plover::GetMetadataValue(PloverSettings::InterstitialFirstBootKey, DefaultFirstBootSeconds));
}

/// CanShowInterstitial, with a refusal logged.
bool IsInterstitialDue(const std::string& location) {
    if (CanShowInterstitial(location)) return true;
    // CanShowInterstitial has already added the location, so at() finds it.
    const float wait = Front().NextInterstitialsTimesMap.at(location) - Now();
    Logger::Info(fmt::format("Interstitial {} is not ready! {}s to display ad", location, ToText(wait)));
    return false;
}

bool IsEnabled(const std::string& adType) {
    if (Plover::IsAdTypeSupported(adType)) return true;
    Logger::Error(adType + " is not enabled for this application!");
    return false;
}

// A name in IdMap is matched by the adapter's exact class only, with no second try by FullName.
// Other names are compared with FullName. The result is null when nothing matches.
template <class Capability>
Capability* FindAdapter(const std::vector<Capability*>& adapters, const std::string& name) {
    const auto mapped = Front().IdMap.find(name);
    const auto found = std::ranges::find_if(adapters, [&](const Capability* adapter) {
        if (mapped != Front().IdMap.end()) return mapped->second == typeid(*adapter);
        return dynamic_cast<const IAdsNetwork&>(*adapter).FullName() == name;
    });
    return found == adapters.end() ? nullptr : *found;
}

IHasInterstitial* GetInterstitialNetworkByName(const std::string& name) {
    return FindAdapter(Front()._cachedComponents.InterstitialsNetworks, name);
}

IHasRewardedVideo* GetRewardedNetworkByName(const std::string& name) {
    return FindAdapter(Front()._cachedComponents.RewardedVideos, name);
}

/// What went wrong with a network, or nothing when it has started an advert.
using TryFailure = std::optional<std::string>;

/// Tries the networks that the mediation names until one shows, and tells it how each did.
bool ShowThroughMediation(const std::string& adType, const std::function<TryFailure(const std::string& name)>& show) {
    // Each outcome is reported before the next name is requested. If two networks fail and the
    // third shows, the mediation gets two failures and one success.
    for (int attempt = 0; attempt < TryLimit; ++attempt) {
        const std::string name = Plover::NextAdNetworkForType(adType).NetworkName;
        const TryFailure failure = show(name);
        if (!failure) {
            Plover::ReportAdNetworkSuccess(adType, name);
            return true;
        }
        Plover::ReportAdNetworkFail(adType, name);
        Logger::Error(*failure);
    }
    return false;
}

// Gives callers one expression that both tells the player's side of the failure and returns false.
bool GiveUp(const AdCallback& onFailed) {
    CallIfSet(onFailed);
    return false;
}

bool ShowDefaultInterstitial(const AdCallback& onCompleted, const AdCallback& onFailed, const std::string& location) {
    if (!CanShowInterstitial(location)) return GiveUp(onFailed);
    ResetInterstitialTimer(location);
    return AdsManager::ShowInterstitial(onCompleted, onFailed);
}

} // namespace

// AdsManager is initialized on every call, the rest is done once. If Plover is not ready, the flag
// stays false and a later call can still finish the job.
void Initialize() {
    AdsManager::Initialize();
    if (Initialized()) return;
    if (!Plover::Initialized()) {
        Logger::Error("plover plugin is not initialized! Call Plover.Initialize first.");
        return;
    }
    // The adapters are stored before the flag is set, since the flag is what sends requests to
    // them.
    Front()._cachedComponents = AdsManager::GetCachedComponentsBundle();
    Front().isInitialized = true;
    Logger::Info("PloverAdsManagers successfully initialized");
}

bool Initialized() { return Front().isInitialized; }

void SetIdForAd(const std::string& id, std::type_index adapterClass) {
    if (!Front().IdMap.emplace(id, adapterClass).second) Logger::Error(id + " is already set!");
}

bool ShowInterstitial(const AdCallback& onCompleted, const AdCallback& onFailed, const std::string& location) {
    if (!Initialized()) {
        Logger::Info("PloverAdsManager is not initialized!");
        return ShowDefaultInterstitial(onCompleted, onFailed, DefaultLocation);
    }
    // The type is checked first, so an unsupported type does not create a timer for the location.
    if (!IsEnabled(InterstitialAdTypeString) || !IsInterstitialDue(location)) return GiveUp(onFailed);

    const auto show = [&](const std::string& name) -> TryFailure {
        IHasInterstitial* adapter = GetInterstitialNetworkByName(name);
        // An adapter that returns false has called neither callback, so the same pair can go to
        // the next network, and onFailed is called once at the end.
        if (adapter && adapter->ShowInterstitial(onCompleted, onFailed)) return std::nullopt;
        return "Cant show " + name;
    };
    if (!ShowThroughMediation(InterstitialAdTypeString, show)) return GiveUp(onFailed);
    // Only a started advert restarts the timer; after a failed round the location is still due.
    ResetInterstitialTimer(location);
    return true;
}

// The first call fixes the location's first time, and later calls reuse it until
// ResetInterstitialTimer replaces it.
bool CanShowInterstitial(const std::string& location) {
    auto& times = Front().NextInterstitialsTimesMap;
    if (!times.contains(location)) times[location] = FirstInterstitialTime(location);
    return times[location] >= 0 && Now() >= times[location];
}

// Also creates a missing timer. A location reset before its first question therefore gets the
// normal delay and not the first-boot time.
void ResetInterstitialTimer(const std::string& location) {
    Front().NextInterstitialsTimesMap[location] = CalculateNextInterstitialTimeForLocation(location);
}

bool HasInterstitial(const std::string& location) {
    if (!Initialized()) return AdsManager::HasInterstitial();
    if (!IsInterstitialDue(location)) return false;
    return std::ranges::any_of(Plover::GetSupportedAdsNetworksForType(InterstitialAdTypeString),
                               [](const auto& network) {
                                   const IHasInterstitial* adapter = GetInterstitialNetworkByName(network.NetworkName);
                                   return adapter && adapter->HasInterstitial();
                               });
}

// Unlike CanShowInterstitial, this does not create a timer. With a time of 130, it gives 30 at
// game time 100 and 0 at 140.
float GetInterstitialTimeLeftToShow(const std::string& location) {
    const auto& times = Front().NextInterstitialsTimesMap;
    return times.contains(location) ? std::max(times.at(location) - Now(), 0.0f) : Never;
}

bool ShowRewardedVideo(const AdCallback& onCompleted, const AdCallback& onFailed) {
    if (!Initialized()) {
        Logger::Info("PloverManager is not initialized!");
        return AdsManager::ShowRewardedVideo(onCompleted, onFailed);
    }
    if (!IsEnabled(RewardedAdTypeString)) return false;

    const auto show = [&](const std::string& name) -> TryFailure {
        IHasRewardedVideo* adapter = GetRewardedNetworkByName(name);
        if (adapter && adapter->ShowRewardedVideo(onCompleted, onFailed)) return std::nullopt;
        return fmt::format("Cant show {}, implementation found: {}", name, adapter ? "True" : "False");
    };
    // GiveUp runs only when no network has started a video.
    return ShowThroughMediation(RewardedAdTypeString, show) || GiveUp(onFailed);
}

bool HasRewardedVideo() {
    if (!Initialized()) return AdsManager::HasRewardedVideo();
    return std::ranges::any_of(Plover::GetSupportedAdsNetworksForType(RewardedAdTypeString), [](const auto& network) {
        const IHasRewardedVideo* adapter = GetRewardedNetworkByName(network.NetworkName);
        return adapter && adapter->HasRewardedVideo();
    });
}

bool ShowBanner() { return AdsManager::ShowBanner(); }

void HideBanner() { AdsManager::HideBanner(); }

} // namespace underbunk::PloverAdsManager
