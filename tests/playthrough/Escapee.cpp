/*
 * Chooses one chore from the present state of the game and carries it out through the thumbs.
 * DoNextChore asks in order of urgency: loading, a bust, open windows, the first steps of the
 * tutorial, a careless spell, and then the ordinary day. The first answer that fits ends the call,
 * so no half-done plan has to survive an interruption. What does carry over from one decision to
 * the next is _isCareless, which ForgetTheGuard sets and AnswerBust clears.
 */
#include "playthrough/Escapee.h"

#include "core/startup/GameManager.h"
#include "playthrough/chores/Cell.h"
#include "playthrough/chores/Glance.h"
#include "playthrough/chores/Trade.h"
#include "playthrough/chores/Windows.h"

namespace underbunk {
namespace {

constexpr Vec3 BesideTheTable{-1.1f, 0, -1.7f};

} // namespace

void Escapee::DoNextChore() {
    if (Glance::IsShown("LoadingCanvas")) return;
    if (Glance::IsBusted()) return AnswerBust();
    if (AnswerWindows(_thumbs) || !Glance::IsFreeToAct()) return;

    if (!Tutorial::AllowsRingingForGuard()) return FollowFirstSteps();
    // By night a careless man lives like a sensible one, and so can still go to bed.
    if (_isCareless && !IsNight()) return CourtDisaster();
    LiveTheDay();
}

/// A careless man pays only while he is rich, and stays careless until he has been caught.
void Escapee::AnswerBust() {
    constexpr int BribesOfARichMan = 4;
    // With a bribe of 50, a sensible man pays from 50 cash on, a careless one from 200.
    const bool pays =
        Glance::Cash() >= static_cast<float>(GameData().GetGuardBribeCost() * (_isCareless ? BribesOfARichMan : 1));
    _isCareless = _isCareless && pays;
    _thumbs.Click(pays ? "BribeWindow/PremiumButton" : "BribeWindow/CloseButton");
}

void Escapee::FollowFirstSteps() {
    switch (Glance::Step()) {
    // The goal is measured from his feet, so it moves ahead of him and he walks on until the
    // objective changes.
    case TutorialStep::Move: return _thumbs.WalkTo(TestPlayer::Feet() + Axis::Forward * 0.3f);
    case TutorialStep::Look: return _thumbs.LookAt(Axis::Up);
    case TutorialStep::GoToTable: return _thumbs.WalkTo(BesideTheTable);
    case TutorialStep::RollUpCarpet:
    case TutorialStep::TakeStool:
    case TutorialStep::BreakTiles: return OpenFloor(_thumbs);
    case TutorialStep::TakeSpoon: return _thumbs.Use("Spoon", Action::Take);
    case TutorialStep::Dig:
    case TutorialStep::CarryFinds: return Work();
    case TutorialStep::RestoreEnergy: return RefillEnergy(_thumbs);
    default: return TidyUp(_thumbs);
    }
}

/// He stays where he is, as he is. If there is nothing for the guard to find, he gets out his tool.
void Escapee::CourtDisaster() {
    if (Glance::IsOutside() || Glance::IsInTunnel()) return;
    if (Glance::IsCarryingFurniture()) return PlaceFurniture(_thumbs);
    if (Glance::IsTidy()) return _thumbs.Use("Bed", Action::TakeTool);
    if (Glance::CanRing()) RingForGuard(_thumbs);
}

void Escapee::LiveTheDay() {
    if (Glance::IsInDrain()) return ClimbTheLadder(_thumbs);
    if (Glance::IsCarryingFurniture()) return PlaceFurniture(_thumbs);
    if (Glance::IsGuardVisiting() && Glance::IsTidy() && !Glance::IsOutside()) return TradeWithGuard(_thumbs);

    const std::optional<Errand> errand = NextErrand(_ending);
    if (errand && errand->CanBeRunNow()) return errand->run(_thumbs);
    // Asked after the errand, or he would turn back halfway through one. From here on he is at
    // home.
    if (Glance::IsOutside()) return GoHome(_thumbs);
    if (IsNight()) return Sleep(_thumbs);
    if (!WantsTheGuard()) return Work();
    if (!Glance::IsTidy() || Glance::CarriesFinds()) return TidyUp(_thumbs);
    if (Glance::CanRing()) RingForGuard(_thumbs);
}

bool Escapee::WantsTheGuard() const {
    // The guard is due before the cell could be made tidy, or there is nothing left to dig for
    // now.
    if (Glance::SecondsUntilGuard() < SecondsToTidyUp() || !CanKeepDigging()) return true;
    if (Tutorial::IsAt(TutorialStep::RingForGuard) || Tutorial::IsAt(TutorialStep::HideShovel)) return true;
    if (Tutorial::IsAt(TutorialStep::SellFinds)) return Glance::WorthOfFinds() > 0;

    // Only a trade opens the door.
    const std::optional<Errand> errand = NextErrand(_ending);
    const float proceeds = ProceedsOfNextVisit();
    // Calls the guard early when the sale would pay for the errand: with 12 rolls in hand and 8 to
    // come, one of 20 is within reach.
    return errand && proceeds > 0 && errand->IsAffordableWith(proceeds) && !Prison().IsDinnerTime();
}

void Escapee::Work() {
    if (Glance::Energy() <= 0) return RefillEnergy(_thumbs);
    if (Inventory().IsFull() && Tutorial::AllowsItemTable()) return LayFindsOnTable(_thumbs);
    if (!Glance::IsInTunnel() && EnjoyBreakfast(_thumbs)) return;
    if (!Glance::IsFloorOpen()) return OpenFloor(_thumbs);
    // The floor is open, so the stool has done its work and goes back before he takes the tool.
    if (Player().IsStoolModeActive()) return _thumbs.Use("Stool", Action::Put);
    if (Glance::IsToolHidden()) return UseInCell(_thumbs, "Bed", Action::TakeTool);
    WorkInTunnel(_thumbs);
}

} // namespace underbunk
