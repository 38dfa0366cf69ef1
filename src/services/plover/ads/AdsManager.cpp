/*
 * Owns the ad adapters and finds out by dynamic_cast what each can show, so a new adapter needs
 * only to be added in Initialize and to implement the right interfaces. Showing goes through
 * ShowOnAny, which moves on to another adapter when one declines. The adapters are kept in the
 * Engine's state, and a list that isn't empty counts as initialized.
 */
#include "services/plover/ads/AdsManager.h"

#include "services/plover/ListExtensions.h"
#include "services/plover/Logger.h"
#include "services/plover/ads/AdsNetworkApplovinMaxSdk.h"
#include "services/plover/ads/AdsNetworkVantor.h"

#include <algorithm>

namespace underbunk::AdsManager {
namespace {

constexpr auto NotInitializedMessage = "Ads Manager is not initialized!";

std::vector<std::unique_ptr<IAdsNetwork>>& Adapters() {
    return Engine::State<std::vector<std::unique_ptr<IAdsNetwork>>>();
}

template <class Capability>
std::vector<Capability*> AdaptersWith() {
    // These pointers don't own anything; the adapters stay in the list of unique pointers.
    std::vector<Capability*> found;
    for (const auto& adapter : Adapters()) {
        if (auto* capable = dynamic_cast<Capability*>(adapter.get())) found.push_back(capable);
    }
    return found;
}

template <class Capability>
bool ShowOnAny(bool (Capability::*show)(const AdCallback&, const AdCallback&), const AdCallback& onCompleted,
               const AdCallback& onFailed) {
    // The null check is needed because RandomItem returns null for an empty list.
    const auto shows = [&](Capability* adapter) { return adapter && (adapter->*show)(onCompleted, onFailed); };
    const std::vector<Capability*> adapters = AdaptersWith<Capability>();
    // Stops at the first adapter that shows, so one call starts at most one advert. With two
    // adapters and a random pick of the second, a round of refusals asks the second, the first,
    // then the second again. Only after that is onFailed called, once.
    if (shows(ListExtensions::RandomItem(adapters)) || std::ranges::any_of(adapters, shows)) return true;
    CallIfSet(onFailed);
    return false;
}

} // namespace

void Initialize() {
    if (Initialized()) return;
    Adapters().push_back(std::make_unique<AdsNetworkVantor>());
    Adapters().push_back(std::make_unique<AdsNetworkApplovinMaxSdk>());
    // The adapters are all in the list before the first one starts, so Initialized() is already
    // true during their start.
    for (const auto& adapter : Adapters()) adapter->Initialize();
}

bool Initialized() { return !Adapters().empty(); }

AdsManagerCachedComponentsBundle GetCachedComponentsBundle() {
    return {AdaptersWith<IAdsNetwork>(), AdaptersWith<IHasInterstitial>(), AdaptersWith<IHasRewardedVideo>()};
}

bool ShowInterstitial(const AdCallback& onCompleted, const AdCallback& onFailed) {
    if (Initialized()) return ShowOnAny(&IHasInterstitial::ShowInterstitial, onCompleted, onFailed);
    Log::Error(NotInitializedMessage);
    return false;
}

bool ShowRewardedVideo(const AdCallback& onComplete, const AdCallback& onFailed) {
    if (Initialized()) return ShowOnAny(&IHasRewardedVideo::ShowRewardedVideo, onComplete, onFailed);
    Logger::Error(NotInitializedMessage);
    return false;
}

bool HasInterstitial() {
    return std::ranges::any_of(AdaptersWith<IHasInterstitial>(), &IHasInterstitial::HasInterstitial);
}

bool HasRewardedVideo() {
    return std::ranges::any_of(AdaptersWith<IHasRewardedVideo>(), &IHasRewardedVideo::HasRewardedVideo);
}

bool ShowBanner() {
    if (IHasBanner* adapter = ListExtensions::RandomItem(AdaptersWith<IHasBanner>())) adapter->ShowBanner();
    return true;
}

void HideBanner() {
    // ShowBanner doesn't record which adapter it picked, so all of them are told to hide.
    for (IHasBanner* adapter : AdaptersWith<IHasBanner>()) adapter->HideBanner();
}

} // namespace underbunk::AdsManager
