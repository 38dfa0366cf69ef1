/*
 * Runs one placeholder advert from Show to End, polling the card once per Completions phase and
 * telling the caller whether it was watched through.
 */
#include "services/kits/local/AdvertScreen.h"

#include "engine/base/Application.h"
#include "services/kits/local/StandIns.h"

namespace underbunk {

void AdvertScreen::Show(bool isRewarded, OnEnded onEnded) {
    _card = StandIns::OpenView("AdvertCard").GetComponent<AdvertCard>();
    _card->SetRewarded(isRewarded);
    _card->ShowProgress(0);
    _startTime = Time::RealSinceStart();
    _onEnded = std::move(onEnded);
    Application::Current().isSuspended = true;
}

void AdvertScreen::Step(Phase phase) {
    if (phase != Phase::Completions || !IsShowing()) return;
    const auto elapsed = static_cast<float>(Time::RealSinceStart() - _startTime);
    // A card that has vanished by other means counts as skipped, so the game does not stay
    // suspended.
    if (!_card || _card->WasSkipped()) {
        End(false);
    } else if (elapsed >= _card->Duration()) {
        End(true);
    } else {
        _card->ShowProgress(elapsed);
    }
}

void AdvertScreen::End(bool wasWatchedToTheEnd) {
    if (_card) _card->GetNode().Destroy();
    Application::Current().isSuspended = false;
    // Emptied before the call, so IsShowing is already false inside the callback and it may show
    // another advert.
    std::exchange(_onEnded, nullptr)(wasWatchedToTheEnd);
}

} // namespace underbunk
