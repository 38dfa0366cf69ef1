/*
 * Adapts the callback-driven ad service to the show, preload and ready calls of an ad network. The
 * identifiers are shared by the whole engine, while each placement has its own entry in _contexts,
 * made in Initialize. A load report marks the entry ready; Show spends that readiness, stores the
 * caller's callbacks and starts the advert; a later report from the service ends in EndShow, which
 * calls one callback and asks for the next load. Initialize has to come first, because load
 * reports for unregistered placements are ignored.
 */
#include "services/plover/ads/AdsNetworkVantor.h"

#include "engine/base/Log.h"
#include "engine/io/Settings.h"
#include "services/kits/Kits.h"

#include <fmt/format.h>

namespace underbunk {
namespace {

struct VantorIdentifiers {
    std::string GameId = Settings::Get<std::string>("ad_service_game_id");
    std::string AdUnitIntersitial = "Interstitial_Android";
    std::string AdUnitRewarded = "Rewarded_Android";
    std::string AdUnitBanner = "Banner_Android";
};

const EngineLocal<VantorIdentifiers> vantor;

} // namespace

void AdsNetworkVantor::SetGameId(const std::string& gameId) { vantor->GameId = gameId; }

// An id that changes after Initialize has no entry in _contexts: its load would be requested, but
// OnAdLoaded would drop the report and the unit would never become ready.
void AdsNetworkVantor::SetAdUnitId(AdsUnits unit, const std::string& id) {
    switch (unit) {
    case AdsUnits::Interstitial: vantor->AdUnitIntersitial = id; break;
    case AdsUnits::Rewarded: vantor->AdUnitRewarded = id; break;
    case AdsUnits::Banner: vantor->AdUnitBanner = id; break;
    }
}

void AdsNetworkVantor::Initialize() {
    // Returning here registers no placement, so both Has methods keep answering false.
    if (vantor->GameId.empty()) {
        Log::Error("GameId is empty. Stopping initialization of vantor ads");
        return;
    }
    // The entries must exist before the service starts, as its listeners look placements up in
    // them.
    Register(AdsUnits::Interstitial, vantor->AdUnitIntersitial);
    Register(AdsUnits::Rewarded, vantor->AdUnitRewarded);
    Register(AdsUnits::Banner, vantor->AdUnitBanner);
    Kits::AdService().Initialize(vantor->GameId, /*isTestMode=*/false, this);
}

bool AdsNetworkVantor::ShowInterstitial(const AdCallback& onComplete, const AdCallback& onFailed) {
    Log::Info("Interstitial - VantorAds");
    return Show(AdsUnits::Interstitial, vantor->AdUnitIntersitial, onComplete, onFailed);
}

void AdsNetworkVantor::PreloadInterstitial() { Kits::AdService().Load(vantor->AdUnitIntersitial, this); }

bool AdsNetworkVantor::HasInterstitial() const { return IsReady(vantor->AdUnitIntersitial); }

bool AdsNetworkVantor::ShowRewardedVideo(const AdCallback& onComplete, const AdCallback& onFailed) {
    Log::Info("VantorAds - ShowRewardedVideo");
    return Show(AdsUnits::Rewarded, vantor->AdUnitRewarded, onComplete, onFailed);
}

void AdsNetworkVantor::PreloadRewardedVideos() { Kits::AdService().Load(vantor->AdUnitRewarded, this); }

bool AdsNetworkVantor::HasRewardedVideo() const { return IsReady(vantor->AdUnitRewarded); }

void AdsNetworkVantor::OnInitializationComplete() {
    Log::Info("Vantor Ads initialization complete.");
    PreloadInterstitial();
    PreloadRewardedVideos();
}

void AdsNetworkVantor::OnInitializationFailed(const AdServiceError& error) {
    Log::Info(fmt::format("Vantor Ads Initialization Failed: {} - {}", error.name, error.message));
}

void AdsNetworkVantor::OnAdLoaded(const std::string& placement) {
    Log::Info("Vantor Ad loaded: " + placement);
    // The contains check keeps operator[] from adding an entry for a placement that was never
    // registered.
    if (_contexts.contains(placement)) _contexts[placement].Ready = true;
}

// Readiness stays as it was and no new load starts here. The next Show of a unit that is not ready
// asks for one.
void AdsNetworkVantor::OnAdFailedToLoad(const std::string& placement, const AdServiceError& error) {
    Log::Info(fmt::format("Vantor Ad failed to load {}. {} - {}", placement, error.name, error.message));
}

void AdsNetworkVantor::OnShowFailure(const std::string& placement, const AdServiceError& error) {
    Log::Info(fmt::format("Vantor Ad Failed to show {}. {} - {}", placement, error.name, error.message));
    EndShow(placement, &AdUnitContext::OnFailed);
}

void AdsNetworkVantor::OnShowComplete(const std::string& placement, AdCompletionState state) {
    Log::Info(fmt::format("Vantor Ad show completed {}, state: {}", placement, EnumName(state)));
    // Whatever the state: the service rewards a skipped video too.
    EndShow(placement, &AdUnitContext::OnCompleted);
}

void AdsNetworkVantor::Register(AdsUnits unit, const std::string& placement) {
    if (placement.empty()) {
        Log::Error(
            fmt::format("{} ad unit is empty, this error message shouldn't stop vantor ads from initializing but "
                        "worth fixing",
                        EnumName(unit)));
    }
    _contexts[placement] = {unit, {}, {}, false};
}

bool AdsNetworkVantor::IsReady(const std::string& placement) const {
    return _contexts.contains(placement) && _contexts.at(placement).Ready;
}

bool AdsNetworkVantor::Show(AdsUnits unit, const std::string& placement, const AdCallback& onComplete,
                            const AdCallback& onFailed) {
    // The test covers the whole service, so a running interstitial also holds back a rewarded
    // video. Neither callback is called on this path.
    if (Kits::AdService().IsShowing()) {
        Log::Info("Already showing ad, skipping");
        return false;
    }
    if (!IsReady(placement)) {
        Log::Info(fmt::format("{} is not loaded", EnumName(unit)));
        Kits::AdService().Load(placement, this);
        return false;
    }
    // Stored before the service is asked to show, so that even an immediate report finds the
    // callbacks. Ready drops to false because the loaded advert is now used up.
    _contexts[placement] = {unit, onComplete, onFailed, false};
    Kits::AdService().Show(placement, this);
    return true;
}

// The member pointer picks which stored callback to call. If a failure and then a completion
// arrive for one show, the first calls OnFailed and the second finds both callbacks empty, so the
// caller hears once.
void AdsNetworkVantor::EndShow(const std::string& placement, AdCallback AdUnitContext::* outcome) {
    if (!_contexts.contains(placement)) return;
    AdUnitContext& context = _contexts[placement];
    // A copy is needed: the next line empties the stored callbacks, and the callback itself may
    // start another show that writes to this entry.
    const AdCallback callback = context.*outcome;
    context.OnCompleted = context.OnFailed = nullptr;
    LogFailureOf([&] { CallIfSet(callback); });
    Kits::AdService().Load(placement, this);
}

} // namespace underbunk
