/*
 * Imitates a mediation kit: banners are views kept by ad unit, and full-screen adverts go through
 * the shared AdvertScreen. Results are raised as events, at the earliest one frame after the
 * request.
 */
#include "services/kits/local/LocalMediationKit.h"

#include "engine/gui/graphics/Image.h"
#include "services/kits/local/AdvertScreen.h"
#include "services/kits/local/StandIns.h"

namespace underbunk {

// A second request for the same ad unit keeps the banner that is there.
void LocalMediationKit::CreateBannerAtBottom(const std::string& adUnit) {
    if (!_banners[adUnit]) _banners[adUnit] = &StandIns::OpenView("AdvertBanner");
}

void LocalMediationKit::SetBannerBackgroundColor(const std::string& adUnit, Color color) {
    if (const Ref<Node> banner = _banners[adUnit]) banner->GetComponentInChildren<Image>(true)->SetColor(color);
}

void LocalMediationKit::SetBannerShown(const std::string& adUnit, bool isShown) {
    if (const Ref<Node> banner = _banners[adUnit]) banner->SetActive(isShown);
}

void LocalMediationKit::DestroyBanner(const std::string& adUnit) {
    // Clears the entry as well, so that the ad unit can get a new banner later.
    if (const Ref<Node> banner = std::exchange(_banners[adUnit], nullptr)) banner->Destroy();
}

Task<> LocalMediationKit::StartSoon() {
    co_await NextFrame{};
    _isInitialized = !StandIns::Suffers(KitFault::MediationStart);
    // A failed start raises nothing, and loads keep failing while it lasts.
    if (_isInitialized) e_OnInitialized.Raise();
}

void LocalMediationKit::Ads::Load(const std::string& adUnit) {
    // One load at a time, or every further request would start its own endless round of retries.
    if (_loading.insert(adUnit).second) LoadSoon(adUnit);
}

void LocalMediationKit::Ads::Show(const std::string& adUnit) {
    // Taken out before the other checks, so a failed show also costs the load.
    const bool wasLoaded = _loaded.erase(adUnit) > 0;
    if (!wasLoaded || AdvertScreen::Current().IsShowing() || StandIns::Suffers(KitFault::MediationShow)) {
        FailToShow();
        return;
    }
    AdvertScreen::Current().Show(_areRewarded, [this](bool wasWatched) {
        // The reward is raised before the hiding. A rewarded video that was skipped raises only
        // e_OnHidden.
        if (_areRewarded && wasWatched) e_OnRewardReceived.Raise();
        e_OnHidden.Raise();
    });
}

Task<> LocalMediationKit::Ads::LoadSoon(std::string adUnit) {
    co_await Seconds{StandIns::AnswerSeconds};
    // Released before the events are raised, so that a handler can call Load again at once for a
    // retry.
    _loading.erase(adUnit);
    if (!_kit->_isInitialized || StandIns::Suffers(KitFault::MediationLoad)) {
        e_OnLoadFailed.Raise("no advert is to be had");
    } else {
        _loaded.insert(adUnit);
        e_OnLoaded.Raise();
    }
}

Task<> LocalMediationKit::Ads::FailToShow() {
    co_await NextFrame{};
    e_OnDisplayFailed.Raise("the advert cannot be shown now");
}

} // namespace underbunk
