/*
 * Runs the trade of a visit from offer to payment. An offer sets the number of rolls, accepting it
 * raises a flag, and a routine that waits for the flag clears the table, records the debt and
 * holds out the pack. A free pack takes the same path with the flag already raised. Stopping the
 * trade keeps the flags and the debt; the flags fall when the next visit begins.
 */
#include "world/guard/GuardTrade.h"

#include "core/localization/LocalizationSystem.h"
#include "core/ports/IScreens.h"
#include "core/ports/Tutorial.h"
#include "core/time/GameTimeManager.h"
#include "player/PlayerManager.h"
#include "player/body/PlayerObject.h"
#include "player/interaction/InteractionHandler.h"
#include "world/cell/ItemTableObject.h"
#include "world/cell/PlayerCellDoors.h"
#include "world/environment/EnvironmentManager.h"
#include "world/guard/GuardBody.h"
#include "world/guard/PolicemanNpc.h"
#include "world/guard/ToiletPaperPackObject.h"
#include "world/npc/SpeechCloud.h"
#include "world/ports/Screens.h"

#include <utility>

namespace underbunk {
namespace {

constexpr float StepInSeconds = 0.1f;
constexpr float ReachOutSeconds = 0.8f;
constexpr float OfferSeconds = 1.5f;

ItemTableObject& Table() { return *Prison().GetItemTableObject(); }

void PayPaper(int rolls) {
    if (rolls > 0)
        PlayerManager::Instance()->AddPlayerCurrency(PlayerCurrencyType::ToiletPaper, static_cast<float>(rolls));
}

} // namespace

void GuardTrade::Describe(Fields& fields) {
    fields.Required("policemanNpc", _policemanNpc);
    fields.Required("body", _body);
    fields.Required("inspection", _inspection);
    fields.Required("speechCloud", _speechCloud);
    fields.Required("paperObject", _paperObject);
    fields.Required("policemanStandingWithPaperPos", _policemanStandingWithPaperPos);
}

InteractionActions GuardTrade::OfferedAmong(InteractionActions actions) const {
    using enum InteractionActionType;
    const PolicemanState state = _policemanNpc->CurrentPolicemanState();
    const bool isTableLaid = Table().GetTableItemsPrice() != 0;
    const bool hasAllActions = Tutorial::AllowsAllGuardActions();
    const bool awaitsAnswer = state == PolicemanState::StandingWithPaper && !_proceedWithPaper;
    const auto keepIf = [&actions](InteractionActionType action, bool isOffered) {
        if (!isOffered) actions = Without(std::move(actions), {action});
    };

    // With a price of 12 on the table and the guard Standing, SellItems stays and GetToiletPaper
    // goes. Once he is StandingWithPaper, SellItems gives way to Agree, until the deal is
    // accepted.
    keepIf(SellItems, isTableLaid && state == PolicemanState::Standing);
    keepIf(Agree, awaitsAnswer);
    keepIf(InteractionActionType::Negotiate, awaitsAnswer && hasAllActions);
    keepIf(GetToiletPaper, hasAllActions && !isTableLaid && !_wasAskedForFreePaper);
    keepIf(DismissGuard, hasAllActions || !isTableLaid); // With nothing to buy he would stay for ever.
    return actions;
}

void GuardTrade::BeginVisit() {
    _proceedWithPaper = false;
    _wasAskedForFreePaper = false;
}

void GuardTrade::OfferTablePrice() { _papersCount = Table().GetTableItemsPrice(); }

void GuardTrade::Negotiate() {
    if (Table().IsEmpty()) return;

    const auto accept = [this](int rolls) {
        _papersCount = rolls;
        AcceptDeal();
    };
    FindScreen<INegotiationScreen>()->ShowSellingPopup(WhileAlive(this, accept), Table().GetItemsFromTable());
    Player().GetInteractionHandler()->ClearTarget();
}

bool GuardTrade::TryGrantFreePack() {
    const auto today = static_cast<int>(GameTimeManager::Instance()->CurrentDayNumber());
    // A pack taken on day 3 is refused for the rest of day 3 and granted again on day 4. The
    // initial -1 lets day 0 through.
    if (_toiletPaperTookDayNumber >= today) return false;

    _toiletPaperTookDayNumber = today;
    _wasAskedForFreePaper = true;
    _papersCount = FreePackRolls;
    AcceptDeal();
    return true;
}

bool GuardTrade::Begin() {
    _speechCloud->SetShown(false);
    _inspection->SetChecking(true);
    const bool hasFoundDirt = _inspection->CheckDirt();
    _body->WalkTo(_policemanStandingWithPaperPos->Position());
    Prison().GetPlayerCellDoors()->HandleDoorsState(true);
    if (!hasFoundDirt) CollectAndPay();
    // False keeps the caller from recording StandingWithPaper over the Standing that CheckDirt has
    // just set.
    return !hasFoundDirt;
}

Routine GuardTrade::CollectAndPay() {
    // Right after WalkTo the agent may have no velocity yet; without this pause the next wait
    // could end before he has taken a step.
    co_await Seconds{StepInSeconds};
    co_await Until{[this] { return _body->IsStill(); }};
    _body->Halt();
    if (!_wasAskedForFreePaper)
        _speechCloud->Say(fmt::format("{} <sprite index=0> {}", _papersCount, Localized("ui_for_this")));
    // A free pack passes at once, since TryGrantFreePack has already accepted it.
    co_await Until{[this] { return _proceedWithPaper; }};

    _speechCloud->SetShown(false);
    Table().CountItemsAsSold();
    if (!_wasAskedForFreePaper) OwePaper(_papersCount); // He has the finds; a gift is only had once it is taken.
    Table().ClearItemTableWithAnimation(&GetNode());
    co_await Until{[] { return !Table().IsAnimationRunning(); }};

    _body->HoldOutHand();
    co_await Seconds{ReachOutSeconds};
    _paperObject->PrepareToiletPaperPack(_papersCount);
    co_await Seconds{OfferSeconds};
    // Holds the pose 2.3 seconds after the gesture began, until ResetPace lets the animator run
    // again.
    _body->Freeze();
}

void GuardTrade::Stop() {
    StopAllRoutines();
    _paperObject->PutAway();
}

// The debt is emptied as it is read, so departing and then becoming ready to call pays 12 rolls
// once, not twice.
void GuardTrade::PayOwedPaper() { PayPaper(std::exchange(_owedPaper, 0)); }

void GuardTrade::PayForPack(int rolls) {
    // Dropped, or the departure would pay for the same rolls again.
    _owedPaper = 0;
    PayPaper(rolls);
}

} // namespace underbunk
