/*
 * Imitates an ad network with delayed answers and faults that can be switched on through StandIns.
 * Load puts a placement into _loaded, and Show takes it out again and passes it to the shared
 * AdvertScreen.
 */
#include "services/kits/local/LocalAdService.h"

#include "services/kits/local/AdvertScreen.h"
#include "services/kits/local/StandIns.h"

namespace underbunk {

void LocalAdService::Initialize(const std::string& /*gameId*/, bool /*isTestMode*/,
                                Ref<IAdServiceStartListener> listener) {
    StartSoon(listener);
}

void LocalAdService::Load(const std::string& placement, Ref<IAdServiceLoadListener> listener) {
    LoadSoon(placement, listener);
}

void LocalAdService::Show(const std::string& placement, Ref<IAdServiceShowListener> listener) {
    // The load is used up even if the show then fails, so the placement must be loaded again
    // before another attempt.
    const bool wasLoaded = _loaded.erase(placement) > 0;
    if (!wasLoaded || IsShowing() || StandIns::Suffers(KitFault::AdServiceShow)) {
        FailToShow(placement, listener);
        return;
    }
    // Captures copies, because the callback runs long after the caller's placement string may have
    // gone.
    AdvertScreen::Current().Show(placement.starts_with("Rewarded"), [=](bool wasWatched) {
        listener->OnShowComplete(placement, wasWatched ? AdCompletionState::Completed : AdCompletionState::Skipped);
    });
}

bool LocalAdService::IsShowing() const { return AdvertScreen::Current().IsShowing(); }

Task<> LocalAdService::StartSoon(Ref<IAdServiceStartListener> listener) {
    // Waiting a frame keeps the listener from being called inside Initialize.
    co_await NextFrame{};
    _isInitialized = !StandIns::Suffers(KitFault::AdServiceStart);
    if (_isInitialized) {
        listener->OnInitializationComplete();
    } else {
        listener->OnInitializationFailed({"InternalError", StandIns::FaultMessage});
    }
}

// Takes the placement by value, since the coroutine outlives the call that started it.
Task<> LocalAdService::LoadSoon(std::string placement, Ref<IAdServiceLoadListener> listener) {
    co_await Seconds{StandIns::AnswerSeconds};
    // Checked after the wait, so a load requested before the service was ready succeeds if the
    // start has finished by then.
    if (!_isInitialized) {
        listener->OnAdFailedToLoad(placement, {"NotInitialized", "the service has not started"});
    } else if (StandIns::Suffers(KitFault::AdServiceLoad)) {
        listener->OnAdFailedToLoad(placement, {"NoFill", StandIns::FaultMessage});
    } else {
        _loaded.insert(placement);
        listener->OnAdLoaded(placement);
    }
}

Task<> LocalAdService::FailToShow(std::string placement, Ref<IAdServiceShowListener> listener) {
    co_await NextFrame{};
    listener->OnShowFailure(placement, {"ShowError", "the advert cannot be shown now"});
}

} // namespace underbunk
