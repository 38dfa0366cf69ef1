/*
 * Drives the guard through a visit as a state machine. A change of state stops whatever was
 * running, does the work of entering the new state, and then records it and tells the listeners.
 * Work that takes time runs in routines, some of which ask for the next state when they are done.
 * Movement, searching and trade are left to other components, whose answers decide what comes
 * next. A plain daytime visit goes from Called to Standing, then through Departuring to
 * ReadyToCall; an accepted deal ends in Departured.
 */
#include "world/guard/PolicemanNpc.h"

#include "core/audio/AudioManager.h"
#include "core/localization/LocalizationSystem.h"
#include "core/time/GameTimeManager.h"
#include "player/PlayerManager.h"
#include "player/body/PlayerObject.h"
#include "player/input/PlayerInputSystem.h"
#include "world/cell/PlayerCellDoors.h"
#include "world/environment/EnvironmentManager.h"
#include "world/guard/GuardBody.h"
#include "world/npc/SpeechCloud.h"
#include "world/prison/RestrictedArea.h"

#include <functional>
#include <utility>

namespace underbunk {
namespace {

constexpr float InspectionDistance = 2;
constexpr float ArrivalSpeed = 0.3f;
constexpr float SettleSeconds = 0.3f;
constexpr float GreetingDelay = 0.05f;

constexpr float RefusalSeconds = 2;
constexpr float WalkInfoSeconds = 3;
constexpr float GoodNightTurnSeconds = 0.15f;
constexpr float GoodNightSeconds = 2;
constexpr float TurnHomeSeconds = 0.35f;
constexpr float SetOffSeconds = 0.25f;

constexpr float StareSeconds = 0.5f;
constexpr float PunchDistance = 2;

bool IsPlayerOutside() { return Prison().GetRestrictedArea()->IsPlayerInRestrictedArea(); }

void LockUp() { Prison().GetPlayerCellDoors()->HandleDoorsState(false); }

Until EveryFrameFor(float seconds, std::function<void()> step) {
    // The end time is fixed when the function is called. The step comes before the test, so it
    // runs at least once, even for a duration of 0.
    return {[end = Time::SinceStart() + seconds, step = std::move(step)] {
        step();
        return Time::SinceStart() >= end;
    }};
}

/// Nothing, when the scene gives him no lines.
std::string AnyOf(const std::vector<std::string>& lines) {
    if (lines.empty()) return "";
    return lines.at(static_cast<std::size_t>(Random::Range(0, static_cast<int>(lines.size()))));
}

} // namespace

void PolicemanNpc::Describe(Fields& fields) {
    NpcBaseObject::Describe(fields);
    fields.Required("body", _body);
    fields.Required("inspection", _inspection);
    fields.Required("trade", _trade);
    fields.Required("speechCloud", _speechCloud);
    fields.Required("policemanBasePos", _policemanBasePos);
    fields.Required("policemanStandingPos", _policemanStandingPos);
    fields.Required("patrolLocalizationKeys", _patrolLocalizationKeys);
    fields.Required("calledLocalizationKeys", _calledLocalizationKeys);
}

void PolicemanNpc::OnEnable() {
    Prison().GetRestrictedArea()->e_OnPlayerInRestrictedAreaStateChanged.SubscribeWhileEnabled(
        this, &PolicemanNpc::OnPlayerInRestrictedAreaStateChanged);
    PlayerManager::e_OnPlayerCatched.SubscribeWhileEnabled(this, &PolicemanNpc::OnPlayerCatched);
}

void PolicemanNpc::Update() {
    NpcBaseObject::Update();
    _inspection->CheckHoleAndTool();
    const bool isAtCell = _currentPolicemanState == PolicemanState::Standing ||
                          _currentPolicemanState == PolicemanState::StandingWithPaper;
    if (_body->IsStill() && (isAtCell || _inspection->HasBustedPlayer())) RotateTowardsPlayer(true);
}

void PolicemanNpc::OnPlayerInRestrictedAreaStateChanged(bool isPlayerInRestrictedArea) {
    // After a deal he lets the player out, so going outside is no offence during that departure.
    // In other departures it still is.
    const bool isLettingHimOut = _currentPolicemanState == PolicemanState::Departuring && _hasPlayerTimeToMove;
    if (isPlayerInRestrictedArea && !isLettingHimOut && !Prison().IsDinnerTime()) _inspection->BustOutside();
}

void PolicemanNpc::OnPlayerCatched() {
    // The prison is reset only once the screen is black; no trade may go on until then.
    _trade->Stop();
    // Stop leaves the debt standing, and the next ReadyToCall or Departuring would pay it out.
    // Being caught forfeits it.
    _trade->OwePaper(0);
}

InteractionActions PolicemanNpc::GetInteractionActions() const {
    return _trade->OfferedAmong(NpcBaseObject::GetInteractionActions());
}

bool PolicemanNpc::CanBeInteracted() const {
    const bool awaitsAnswer = _currentPolicemanState == PolicemanState::StandingWithPaper && !_trade->IsDealAccepted();
    // Once the deal is accepted he takes no more actions, so the player cannot strike a second one
    // while he collects.
    return (_currentPolicemanState == PolicemanState::Standing || awaitsAnswer) && _body->IsStill();
}

void PolicemanNpc::Interact(InteractionActionType action) {
    if (!CanBeInteracted()) return;
    switch (action) {
    case InteractionActionType::SellItems:
        // Must come before the state change, which starts the routine that speaks this price.
        _trade->OfferTablePrice();
        ChangePolicemanState(PolicemanState::StandingWithPaper);
        EndInteraction(false);
        break;
    case InteractionActionType::Agree:
        _trade->AcceptDeal();
        ReportInteraction(action);
        break;
    case InteractionActionType::Negotiate: _trade->Negotiate(); break;
    case InteractionActionType::DismissGuard: Dismiss(); break;
    case InteractionActionType::GetToiletPaper:
        if (_trade->TryGrantFreePack()) {
            ChangePolicemanState(PolicemanState::StandingWithPaper);
        } else {
            RefuseFreePack();
        }
        break;
    default: break;
    }
}

void PolicemanNpc::SetPapersCount(int papersCount, bool forceDeparture) {
    _trade->SetPapersCount(papersCount);
    if (forceDeparture) ChangePolicemanState(PolicemanState::Departuring);
}

void PolicemanNpc::Dismiss() {
    // Entering Departuring through ChangePolicemanState leaves the doors as they are, so they are
    // closed here.
    LockUp();
    ChangePolicemanState(PolicemanState::Departuring);
}

void PolicemanNpc::RefuseFreePack() {
    _speechCloud->Say(Localized("ui_you_took_paper_this_day"));
    // Set directly, because ChangePolicemanState would start a departure without the delay.
    // CanBeInteracted is false from here on, though he stays 2 seconds for his line.
    _currentPolicemanState = PolicemanState::Departuring;
    HandlePolicemanDeparture(RefusalSeconds, true);
    _inspection->SetChecking(false);
}

void PolicemanNpc::ChangePolicemanState(PolicemanState newState) {
    StopEverything();
    // Kept through Called and Standing, because StandAtCell picks his greeting by it.
    if (newState != PolicemanState::Called && newState != PolicemanState::Standing) _wasForceCalled = false;
    // Enter still sees the old state, which is how Called knows that he comes from Departured. On
    // false the new state is neither recorded nor announced, though everything has already been
    // stopped.
    if (!Enter(newState)) return;
    _currentPolicemanState = newState;
    e_OnCurrentPolicemanStateChanged.Raise(newState);
}

void PolicemanNpc::StopEverything() {
    StopAllRoutines();
    _trade->Stop();
    _inspection->SetChecking(false);
    _body->ResetPace();
    // Gives the controls back when a chase is broken off before its end. The exchange clears the
    // flag, so it happens once for each chase.
    if (std::exchange(_isHoldingPlayer, false)) PlayerInputSystem::Instance()->HandleInputs(true);
}

bool PolicemanNpc::Enter(PolicemanState newState) {
    switch (newState) {
    case PolicemanState::ReadyToCall:
        _trade->PayOwedPaper();
        GetNode().SetActive(false);
        if (IsNight() && !Prison().IsDinnerTime()) Prison().UpdateGuardTimeout(GuardCountdown::None);
        break;
    // Departured follows an accepted deal, after which the doors were left open, so this visit is
    // only for closing them.
    case PolicemanState::Called: HandleCallState(_currentPolicemanState == PolicemanState::Departured); break;
    case PolicemanState::Standing: StandAtCell(); break;
    case PolicemanState::Departuring:
        if (!GetNode().IsActiveSelf()) return false;
        _trade->PayOwedPaper();
        HandlePolicemanDeparture(0, false);
        break;
    case PolicemanState::Departured:
        if (!Prison().IsDinnerTime()) Prison().UpdateGuardTimeout(DoorsLeftOpenSeconds);
        break;
    case PolicemanState::StandingWithPaper: return _trade->Begin();
    case PolicemanState::Triggered: Chase(); break;
    }
    return true;
}

void PolicemanNpc::HandleCallState(bool onlyCloseDoors) {
    _hasPlayerTimeToMove = false;
    _trade->BeginVisit();
    _inspection->BeginVisit();
    // He is placed before he is shown, so he does not appear for a moment where the last visit
    // left him.
    GetNode().SetPose(_policemanBasePos->GetPose());
    GetNode().SetActive(true);
    // The subscription tells of changes, so a player who is already outside has to be looked for
    // here.
    if (!IsPlayerOutside()) {
        WalkToCell(onlyCloseDoors);
    } else if (!Prison().IsDinnerTime()) {
        _inspection->BustOutside();
    }
}

Routine PolicemanNpc::WalkToCell(bool onlyCloseDoors) {
    const Vec3 cell = _policemanStandingPos->Position();
    PlaySound(SoundType::GuardWarning);
    _body->WalkTo(cell);
    _speechCloud->SetShown(false);
    co_await Until{[&] { return glm::distance(GetNode().Position(), cell) < InspectionDistance; }};

    // CheckDirt has already moved him to Standing; going on would lock up and change the state a
    // second time.
    if (_inspection->CheckDirt()) co_return;
    _inspection->SetChecking(true);
    co_await Until{[&] { return _body->Speed() < ArrivalSpeed; }};

    LockUp();
    // By day an ordinary call ends in Standing. At night, or when he came only for the doors, he
    // turns back, unless he has found something.
    const bool stays = _inspection->HasBustedPlayer() || !(onlyCloseDoors || IsNight());
    ChangePolicemanState(stays ? PolicemanState::Standing : PolicemanState::Departuring);
}

Routine PolicemanNpc::StandAtCell() {
    _inspection->SetChecking(true);
    _body->Halt(SettleSeconds);
    AllowRotation();
    co_await Seconds{GreetingDelay};

    // The delay gives Update time to search first, so the greeting does not replace the words of a
    // bust.
    if (_inspection->HasBustedPlayer() || IsPlayerOutside()) co_return;
    const std::string line = AnyOf(_wasForceCalled ? _calledLocalizationKeys : _patrolLocalizationKeys);
    if (!line.empty()) _speechCloud->Say(Localized(line));
}

Routine PolicemanNpc::HandlePolicemanDeparture(float departureDelay, bool closeCellDoors) {
    co_await Seconds{departureDelay};
    if (closeCellDoors) LockUp();
    _wasForceCalled = false;
    _body->Halt();

    if (_trade->IsDealAccepted()) {
        _speechCloud->Say(Localized("ui_guard_walk_info"));
        _hasPlayerTimeToMove = true;
        co_await Seconds{WalkInfoSeconds};
    } else if (IsNight()) {
        _speechCloud->Say(Localized("ui_go_to_sleep"));
        co_await EveryFrameFor(GoodNightTurnSeconds, [&] { RotateTowardsPlayer(true); });
        co_await Seconds{GoodNightSeconds};
    }

    const Vec3 base = _policemanBasePos->Position();
    _speechCloud->SetShown(false);
    co_await EveryFrameFor(TurnHomeSeconds, [&] { RotateTowardsObject(base, true); });
    _body->WalkTo(base);
    // Like the pause in CollectAndPay, this gives the agent time to gain speed; otherwise he could
    // count as home before he has left.
    co_await Seconds{SetOffSeconds};
    co_await Until{[&] { return _body->IsStill(); }};

    ChangePolicemanState(_trade->IsDealAccepted() ? PolicemanState::Departured : PolicemanState::ReadyToCall);
    // ReadyToCall has hidden him already, but Departured does not, so it is done here for both.
    GetNode().SetActive(false);
}

Routine PolicemanNpc::Chase() {
    const auto toPlayer = [this] { return Player().Position() - GetNode().Position(); };
    PlayerInputSystem::Instance()->HandleInputs(false);
    _isHoldingPlayer = true;
    _body->Halt();
    co_await EveryFrameFor(StareSeconds, [&] {
        RotateTowardsPlayer(true);
        Player().RotateTowardsObject(GetNode().Position());
    });

    while (glm::length(toPlayer()) > PunchDistance) {
        RotateTowardsPlayer(true);
        _body->RunTo(Player().Position());
        co_await NextFrame{};
    }

    // Cleared before the chase ends, so that the next StopEverything does not give the controls
    // back.
    _isHoldingPlayer = false;
    Player().HandlePacification(toPlayer());
    _body->Halt();
}

} // namespace underbunk
