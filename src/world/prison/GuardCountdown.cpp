/*
 * Counts down to the guard's visit. Set arms the countdown and refreshes the wall text, popup and
 * warning; each frame then takes off the elapsed time while IsRunning allows it. At zero CallGuard
 * disarms it and sends the guard, and nothing runs until the next Set.
 */
#include "world/prison/GuardCountdown.h"

#include "core/ports/IScreens.h"
#include "core/ports/Tutorial.h"
#include "core/startup/GameManager.h"
#include "core/time/GameTimeManager.h"
#include "core/utils/Utils.h"
#include "engine/gui/text/Label.h"
#include "world/guard/PolicemanNpc.h"
#include "world/ports/Screens.h"

namespace underbunk {
namespace {

/// A countdown that starts at no more than this is not shown on the wall.
constexpr float WallTextMinSeconds = 10;

void ShowTimeoutPopup(bool isShown) {
    if (const auto popup = FindScreen<IGuardTimeoutPopup>()) popup->HandlePopup(isShown);
}

} // namespace

void RefreshGuardWarning() {
    if (const auto warning = FindScreen<IGuardWarning>()) warning->HandleGuardCommingInfo();
}

void GuardCountdown::Describe(Fields& fields) {
    fields.Required("policemanNpc", _policemanNpc);
    fields.Required("guardTimeoutText", _guardTimeoutText);
}

void GuardCountdown::Set(float seconds) {
    _guardTimeout = seconds;
    // Decided only here, so a countdown from 60 stays on the wall below 10 too.
    _guardTimeoutText->GetNode().SetActive(seconds > WallTextMinSeconds);
    ShowSecondsLeft();
    ShowTimeoutPopup(seconds > 0 && !IsNight());
    RefreshGuardWarning();
    _wasGuardCalled = true;
}

void GuardCountdown::HandleGuardTimeout() {
    if (!IsRunning()) return;

    const int shownSeconds = RoundHalfToEven(_guardTimeout);
    _guardTimeout -= Time::DeltaTime();
    // The text is built again only when the rounded second changes, as from 12.6 to 12.4, which
    // turns 13 into 12.
    if (RoundHalfToEven(_guardTimeout) != shownSeconds) ShowSecondsLeft();

    if (_guardTimeout <= 0) {
        CallGuard();
    } else if (_guardTimeout < WarningSeconds && !_wasGuardInfoSend) {
        RefreshGuardWarning();
        _wasGuardInfoSend = true;
    }
}

bool GuardCountdown::IsRunning() const {
    // Set arms the countdown even for None, so None has to be ruled out here.
    return _wasGuardCalled && _guardTimeout != None && IsGameInitialized() && Tutorial::RunsGuardCountdown() &&
           !IsNight();
}

void GuardCountdown::ShowSecondsLeft() const {
    if (_guardTimeout < 0) return;
    _guardTimeoutText->SetText(Utils::GetTimeStringFromSeconds(RoundHalfToEven(_guardTimeout), R"(mm\:ss)"));
}

void GuardCountdown::CallGuard() {
    ShowTimeoutPopup(false);
    RefreshGuardWarning();
    _guardTimeoutText->GetNode().SetActive(false);
    // Both flags are cleared before the guard changes state, so that a Set resulting from that
    // change stays armed.
    _wasGuardCalled = false;
    _wasGuardInfoSend = false;
    _policemanNpc->ChangePolicemanState(PolicemanState::Called);
}

} // namespace underbunk
