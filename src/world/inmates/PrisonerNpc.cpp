/*
 * Runs an inmate as a state machine: HandlePrisonerState stops the running routine, stores the new
 * state and starts Idle, Sleep or Sell; the other states start no routine here. Idle renews itself
 * by forcing Idling again, while Sleep and Sell end in a pose that is held until the next state.
 * Sell puts up the offer, and the item's bought event forces Selling again, so he holds out one
 * level after another until none is left and the hour decides. The routines share the agent, the
 * animator and the offer, which is why a change of state has to go through HandlePrisonerState.
 */
#include "world/inmates/PrisonerNpc.h"

#include "core/localization/LocalizationSystem.h"
#include "core/startup/GameManager.h"
#include "core/time/GameTimeManager.h"
#include "core/utils/Utils.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/animation/Animator.h"
#include "player/PlayerManager.h"
#include "player/body/PlayerObject.h"
#include "world/environment/EnvironmentManager.h"
#include "world/inmates/CellObject.h"
#include "world/inmates/SellableItemObject.h"
#include "world/npc/SpeechCloud.h"
#include "world/prison/PrisonBuilding.h"

namespace underbunk {
namespace {

constexpr float StandingHeight = 0.02f;
constexpr float ShortestWalk = 1;

// In seconds.
constexpr float LongestWaking = 0.35f;
constexpr float SettingOff = 0.1f;
constexpr float IdleCycle = 10;
constexpr float PauseBeforeGiving = 0.025f;
constexpr float ReachingOut = 0.5f;
constexpr float RestOfGiving = 2.3f;
constexpr float ClipFade = 0.15f;

bool TossCoin() { return Utils::HandleRngDraw(50); }
// The random delay makes inmates who are woken in the same moment get up at slightly different
// times.
Seconds Waking() { return {Random::Range(0.0f, LongestWaking)}; }
PrisonerState StateOfTheHour() { return IsNight() ? PrisonerState::Sleeping : PrisonerState::Idling; }

// Equal prices give one plain number; 10 reduced to 8 gives a struck-out 10 followed by a red 8.
std::string PriceText(int fullPrice, int paidPrice) {
    const std::string price = fullPrice == paidPrice
                                  ? fmt::format("{}", fullPrice)
                                  : fmt::format("<s>{} </s><color=red>{}</color>", fullPrice, paidPrice);
    return fmt::format("{} <sprite index=0> {}", price, Localized("ui_for_this"));
}

} // namespace

void PrisonerNpc::Describe(Fields& fields) {
    NpcBaseObject::Describe(fields);
    fields.Required("navMeshAgent", _navMeshAgent);
    fields.Required("animator", _animator);
    fields.Optional("sellableItemObject", _sellableItemObject);
    fields.Required("paperPriceCloud", _paperPriceCloud);
    fields.Required("paperAnimTargetTransform", _paperAnimTargetTransform);
    fields.Required("prisonerSleepTransform", _prisonerSleepTransform);
    fields.Required("prisonerBedPos", _prisonerBedPos);
    fields.Required("prisonerSellingPos", _prisonerSellingPos);
    fields.Required("prisonerIdlingPos", _prisonerIdlingPos);
}

bool PrisonerNpc::CanBeInteracted() const {
    return _currentPrisonerState == PrisonerState::Eating && !Player().IsStoolModeActive();
}

void PrisonerNpc::OnEnable() {
    if (!_sellableItemObject) return;
    _sellableItemObject->e_onSellableItemBought.SubscribeWhileEnabled(this, &PrisonerNpc::OnSellableItemBought);
}

void PrisonerNpc::OnSellableItemBought() {
    HandlePaperPriceCloud(false);
    HandlePrisonerState(PrisonerState::Selling, true);
}

void PrisonerNpc::InitializePrisoner(Ref<CellObject> cell) {
    _prisonerCell = cell;
    // An inmate already sent to dinner keeps that state and just learns his cell.
    if (_currentPrisonerState != PrisonerState::GoingToDinner) HandlePrisonerState(PrisonerState::Idling, false);
}

void PrisonerNpc::HandlePrisonerState(PrisonerState newState, bool forceState) {
    // The replacement comes before the comparison below: an inmate idling by day who is told,
    // unforced, to sell with nothing left ends up with Idling again and is not disturbed.
    if (newState == PrisonerState::Selling && !HasSomethingToSell()) newState = StateOfTheHour();
    if (newState == _currentPrisonerState && !forceState) return;

    StopAllRoutines();
    _navMeshAgent->ResetPath();
    // Sell leaves the animator frozen at speed 0, and the next clip would not move without this.
    _animator->SetSpeed(1);
    const bool wasSleeping = std::exchange(_currentPrisonerState, newState) == PrisonerState::Sleeping;
    if (!CanRunRoutines()) return; // The prison is away behind the ending screen, and is reset when it returns.
    if (newState == PrisonerState::Idling) Idle(wasSleeping);
    if (newState == PrisonerState::Sleeping) Sleep();
    // A forced Selling is taken to mean that he already stands at the bars, as after a sale, so
    // the walk there is skipped.
    if (newState == PrisonerState::Selling) Sell(wasSleeping, forceState);
}

void PrisonerNpc::ResetPrisoner() {
    GetNode().SetPose(_prisonerIdlingPos->GetPose());
    _navMeshAgent->SetEnabled(true);
    // With None stored, the unforced call below cannot be turned away as a repeat, and he does not
    // count as having slept, so Idle will not move him to the bed.
    _currentPrisonerState = PrisonerState::None;
    HandlePrisonerState(StateOfTheHour(), false);
}

void PrisonerNpc::HandlePaperPriceCloud(bool isEnabled) {
    if (isEnabled && !_sellableItemObject) return;
    _paperPriceCloud->SetShown(isEnabled);
    if (!isEnabled) return;
    _paperPriceCloud->SetText(
        PriceText(_sellableItemObject->GetItemCost(false), _sellableItemObject->GetItemCost(true)));
}

// One round of idling: he gets up if he slept, picks a spot, walks there, waits and begins again.
// A first toss picks exercise at the bed; otherwise a second one picks the idling or the selling
// spot.
Routine PrisonerNpc::Idle(bool wasSleeping) {
    PutOfferAway();
    if (wasSleeping) {
        co_await Waking();
        GetNode().SetPose(_prisonerBedPos->GetPose());
    }
    const bool exercises = TossCoin();
    Ref<Node> spot = _prisonerBedPos;
    if (!exercises) spot = TossCoin() ? _prisonerIdlingPos : _prisonerSellingPos;
    // Brings him down to the floor if he is still raised: a height of 0.5 becomes 0.02, and his
    // rotation is reset as well.
    if (const Vec3 position = GetNode().Position(); position.y > StandingHeight) {
        GetNode().SetPose({{position.x, StandingHeight, position.z}, {}});
    }

    // Nearer than 1 to the spot he stays where he is and plays Idle, even if the toss chose
    // exercise.
    if (glm::distance(GetNode().Position(), spot->Position()) >= ShortestWalk) {
        SetOffFor(*spot);
        // Arrival looks for zero velocity, which also holds before the agent has got going;
        // without this pause the walk could count as finished at once.
        co_await Seconds{SettingOff};
        co_await Arrival();
        SettleAt(*spot, exercises);
    } else {
        Play("Idle");
    }

    // At dinner time the door is left as it is, so that it does not close on inmates on their way.
    if (_prisonerCell && IsGameInitialized() && !Prison().IsDinnerTime())
        _prisonerCell->HandleCellDoors(false, false, true);
    co_await Seconds{IdleCycle};
    HandlePrisonerState(PrisonerState::Idling, true);
}

Routine PrisonerNpc::Sleep() {
    PutOfferAway();
    co_await Seconds{SettingOff};
    SetOffFor(*_prisonerBedPos);
    co_await Seconds{SettingOff};
    co_await Arrival();
    _animator->Play("Sleeping");
    // The agent lets go before he is laid down, since it would otherwise still be steering the
    // node. SetOffFor switches it on again.
    _navMeshAgent->SetEnabled(false);
    GetNode().SetPose(_prisonerSleepTransform->GetPose());
}

Routine PrisonerNpc::Sell(bool wasSleeping, bool isAtBars) {
    _isExcersising = false;
    if (!isAtBars) {
        if (wasSleeping) {
            co_await Waking();
            GetNode().SetPose(_prisonerBedPos->GetPose());
        }
        SetOffFor(*_prisonerSellingPos);
        co_await Seconds{SettingOff};
        co_await Arrival();
        GetNode().SetPose(_prisonerSellingPos->GetPose());
    }
    Play("Idle");
    co_await Seconds{PauseBeforeGiving};

    _animator->SetAppliesRootMotion(true);
    Play("Give");
    co_await Seconds{ReachingOut};
    // The item object is present here because HandlePrisonerState lets nobody into Selling without
    // one. The reload is not awaited, so the giving clip runs on while the model loads.
    _sellableItemObject->ReloadSellableItem(WhileAlive(this, [this] { HandlePaperPriceCloud(false); }),
                                            WhileAlive(this, [this](bool isShown) { HandlePaperPriceCloud(isShown); }),
                                            _paperAnimTargetTransform->Position());
    // PutOfferAway switched this node off, and the item refuses interaction while it is inactive.
    _sellableItemObject->GetNode().SetActive(true);
    co_await Seconds{RestOfGiving};
    // Freezes him with his arm held out until the next change of state.
    _animator->SetSpeed(0);
}

bool PrisonerNpc::HasSomethingToSell() const { return _sellableItemObject && _sellableItemObject->CanUpgrade(); }

void PrisonerNpc::PutOfferAway() {
    _isExcersising = false;
    HandlePaperPriceCloud(false);
    if (_sellableItemObject) _sellableItemObject->GetNode().SetActive(false);
}

void PrisonerNpc::SetOffFor(const Node& spot) {
    _navMeshAgent->SetEnabled(true);
    _navMeshAgent->SetDestination(spot.Position());
    _animator->SetAppliesRootMotion(false);
    Play("Walking");
}

// Tests speed and not distance, so a halt anywhere on the way counts as arrival too.
Until PrisonerNpc::Arrival() const {
    return {[this] { return IsZero(_navMeshAgent->Velocity()); }};
}

void PrisonerNpc::SettleAt(const Node& spot, bool exercises) {
    GetNode().SetRotation(spot.Rotation());
    _navMeshAgent->SetEnabled(false);
    _animator->SetAppliesRootMotion(true);
    _isExcersising = exercises;
    // Exercise needs the exact spot; otherwise he stays where the agent stopped and just takes on
    // the spot's rotation.
    if (exercises) GetNode().SetPosition(spot.Position());
    Play(exercises ? fmt::format("Training{}", TossCoin() ? 1 : 2) : "Idle");
}

void PrisonerNpc::Play(std::string_view clip) const {
    // Fading out of the lying pose would show him afloat beside his bed.
    _animator->CrossFade(clip, _animator->CurrentClip() == "Sleeping" ? 0 : ClipFade);
}

} // namespace underbunk
