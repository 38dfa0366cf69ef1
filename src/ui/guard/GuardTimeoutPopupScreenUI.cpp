/*
 * Drives a countdown popup with a button that sells more time. HandlePopup scales it in or out and
 * sets the flag that lets Update refresh the clock. Nightfall closes it, and a purchase raises the
 * guard timeout, which the next refresh picks up.
 */
#include "ui/guard/GuardTimeoutPopupScreenUI.h"

#include "core/startup/GameManager.h"
#include "core/time/GameTimeManager.h"
#include "core/utils/Utils.h"
#include "engine/gui/text/Label.h"
#include "ui/offers/PremiumPrice.h"
#include "world/environment/EnvironmentManager.h"

namespace underbunk {
namespace {

// Used for the button's label and for the time added, so the two can't drift apart.
constexpr int AddedSeconds = 30;
constexpr float CountdownPopSeconds = 0.25f;

} // namespace

void GuardTimeoutPopupScreenUI::Describe(Fields& fields) {
    fields.Required("popupTransform", _popupTransform);
    fields.Required("guardTimeLeftText", _guardTimeLeftText);
    fields.Required("guardAddTimeButtonText", _guardAddTimeButtonText);
}

void GuardTimeoutPopupScreenUI::Offer(Operations& operations) {
    operations.Add("OnAddTimeClicked", this, &GuardTimeoutPopupScreenUI::OnAddTimeClicked);
}

void GuardTimeoutPopupScreenUI::OnEnable() {
    GameTimeManager::e_OnDayStateChanged.SubscribeWhileEnabled(this, [this](DayStateType state) {
        // Other day states are ignored: morning doesn't bring the popup back, that takes a new
        // call of HandlePopup.
        if (state == DayStateType::Night) HandlePopup(false);
    });
}

void GuardTimeoutPopupScreenUI::Update() {
    if (_isPopupEnabled) HandlePopupTime();
}

void GuardTimeoutPopupScreenUI::HandlePopup(bool isEnabled) {
    // Refused at night, because the change to night that would close the popup has already
    // happened.
    if (isEnabled && IsNight()) return;
    // A tween still running from the opposite call would pull the scale the other way.
    KillTweens(*_popupTransform);
    TweenScale(*_popupTransform, isEnabled ? 1.0f : 0.0f, CountdownPopSeconds).SetEase(Ease::Linear).ThenKillTweens();
    // Set at once, not when the tween ends: while the popup shrinks, its clock already stands
    // still and its button does nothing.
    _isPopupEnabled = isEnabled;
    if (!isEnabled) return;
    _guardAddTimeButtonText->SetText(
        fmt::format("+{}s {}", AddedSeconds, PremiumPriceText(GameData().GetPolicemanTimeoutAddCost())));
}

void GuardTimeoutPopupScreenUI::HandlePopupTime() {
    // Halves go to the even neighbour: 12.5 shows as 12, 13.5 as 14.
    const int seconds = RoundHalfToEven(GetPrisonBuilding().GetCurrentGuardTimeout());
    // Update comes here every frame, but the text is built anew only when the whole second
    // changes.
    if (seconds == _shownSeconds) return;
    _shownSeconds = seconds;
    _guardTimeLeftText->SetText(Utils::GetTimeStringFromSeconds(seconds, R"(hh\:mm\:ss)"));
}

PrisonBuilding& GuardTimeoutPopupScreenUI::GetPrisonBuilding() {
    if (!_prisonBuilding) _prisonBuilding = &Prison();
    return *_prisonBuilding;
}

void GuardTimeoutPopupScreenUI::OnAddTimeClicked() {
    // The flag is tested before the payment, so a click on a popup that is closing costs nothing.
    if (!_isPopupEnabled || !PayPremiumQuietly(GameData().GetPolicemanTimeoutAddCost())) return;
    // Added to what is left, not set anew: with 45 seconds remaining the timeout becomes 75.
    GetPrisonBuilding().UpdateGuardTimeout(GetPrisonBuilding().GetCurrentGuardTimeout() + AddedSeconds);
}

} // namespace underbunk
