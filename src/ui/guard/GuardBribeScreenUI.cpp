/*
 * Runs the window in which a guard can be bought off. ShowBribeScreen stores what follows a
 * refusal and starts watching the guard's state. Paying or finishing an advert sends him away, the
 * close button runs the stored action, and a guard who stops waiting closes the window himself.
 * Each of these ways goes through Close, which ends the subscription and drops the action.
 */
#include "ui/guard/GuardBribeScreenUI.h"

#include "core/ports/IToast.h"
#include "core/startup/GameManager.h"
#include "engine/gui/text/Label.h"
#include "services/game/AnalyticsSystem.h"
#include "services/game/GameAdsSystem.h"
#include "ui/offers/PremiumPrice.h"
#include "world/cell/PlayerCellDoors.h"
#include "world/environment/EnvironmentManager.h"
#include "world/guard/PolicemanNpc.h"
#include "world/prison/RestrictedArea.h"

#include <utility>

namespace underbunk {
namespace {

// All three must hold: the player is in the restricted area, his cell doors are shut, and it isn't
// dinner time.
bool IsLockedOut() {
    const PrisonBuilding& prison = Prison();
    return prison.GetRestrictedArea()->IsPlayerInRestrictedArea() && !prison.GetPlayerCellDoors()->AreDoorsOpened() &&
           !prison.IsDinnerTime();
}

} // namespace

void GuardBribeScreenUI::Describe(Fields& fields) {
    fields.Required("popupObject", _popupObject);
    fields.Required("premiumCostText", _premiumCostText);
    fields.Required("lockedOutNote", _lockedOutNote);
}

void GuardBribeScreenUI::Offer(Operations& operations) {
    operations.Add("OnPremiumButtonClicked", this, &GuardBribeScreenUI::OnPremiumButtonClicked);
    operations.Add("OnAdButtonClicked", this, &GuardBribeScreenUI::OnAdButtonClicked);
    operations.Add("OnCloseClicked", this, &GuardBribeScreenUI::OnCloseClicked);
}

void GuardBribeScreenUI::ShowBribeScreen(std::function<void()> actionAfterNoBribe) {
    // Tested before the window is activated below: a repeated call on an open window replaces the
    // action but mustn't subscribe a second time.
    if (!IsOpen())
        Prison().GetPolicemanNpc()->e_OnCurrentPolicemanStateChanged.Subscribe(
            this, &GuardBribeScreenUI::OnPolicemanStateChanged);
    _actionAfterNoBribe = std::move(actionAfterNoBribe);
    HideToast();
    _lockedOutNote->SetActive(IsLockedOut());
    _popupObject->SetActive(true);
    _premiumCostText->SetText(PremiumPriceText(GameData().GetGuardBribeCost()));
}

void GuardBribeScreenUI::OnPremiumButtonClicked() {
    // Without a payment the window stays open, and the other choices remain.
    if (!PayPremiumQuietly(GameData().GetGuardBribeCost())) return;
    SendAnalyticsEvent("Guard_Bribe_Premium");
    HandleBribe();
}

void GuardBribeScreenUI::OnAdButtonClicked() {
    GameAdsSystem::Instance()->ShowRewardedVideo(WhileAlive(this, [this] {
        if (!IsOpen()) return; // The visit ended while the advert played.
        SendAnalyticsEvent("Guard_Bribe_Ad");
        HandleBribe();
    }));
}

void GuardBribeScreenUI::OnCloseClicked() {
    // Taken out before Close, which clears the field, and run after it, so that an action which
    // opens this window again doesn't have it closed at once.
    const std::function<void()> refusal = std::move(_actionAfterNoBribe);
    Close();
    if (refusal) refusal();
}

void GuardBribeScreenUI::HandleBribe() {
    // Closing first ends the subscription, so the state change below doesn't come back to
    // OnPolicemanStateChanged and close the window a second time.
    Close();
    Prison().GetPolicemanNpc()->ChangePolicemanState(PolicemanState::Departuring);
}

void GuardBribeScreenUI::OnPolicemanStateChanged(PolicemanState state) {
    // These three states keep the window open. Any other, such as Departuring, closes it without
    // running the refusal.
    const bool isStillWaiting = state == PolicemanState::Called || state == PolicemanState::Standing ||
                                state == PolicemanState::StandingWithPaper;
    if (!isStillWaiting) Close();
}

void GuardBribeScreenUI::Close() {
    Prison().GetPolicemanNpc()->e_OnCurrentPolicemanStateChanged.Unsubscribe(this);
    _actionAfterNoBribe = nullptr;
    _popupObject->SetActive(false);
}

} // namespace underbunk
