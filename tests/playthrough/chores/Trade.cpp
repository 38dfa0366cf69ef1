/*
 * Plays the player's side of a guard's visit one action at a time. TradeWithGuard looks at the
 * situation afresh, does the first thing that applies and returns, so a whole visit takes repeated
 * calls.
 */
#include "playthrough/chores/Trade.h"

#include "player/interaction/IInteractable.h"
#include "playthrough/chores/Cell.h"
#include "playthrough/chores/Glance.h"
#include "world/cell/ItemTableObject.h"
#include "world/guard/PolicemanNpc.h"
#include "world/guard/ToiletPaperPackObject.h"

namespace underbunk {
namespace {

constexpr Vec3 FacingTheGuard{0.2f, 0, -1};

bool IsFreePackDue() {
    const auto today = static_cast<int>(GameTimeManager::Instance()->CurrentDayNumber());
    return Tutorial::AllowsAllGuardActions() && Prison().GetPolicemanNpc()->ToiletPaperTookDayNumber() < today;
}

Action WhatToAskFor() {
    // Selling comes before the free pack, and the guard is sent away only when neither is left to
    // ask for.
    if (!Prison().GetItemTableObject()->IsEmpty()) return Action::SellItems;
    return IsFreePackDue() ? Action::GetToiletPaper : Action::DismissGuard;
}

} // namespace

void RingForGuard(Thumbs& thumbs) {
    UseInCell(thumbs, "PlayerCellDoor", Action::CallGuard);
    thumbs.Wait(2s);
}

void TradeWithGuard(Thumbs& thumbs) {
    PolicemanNpc& guard = *Prison().GetPolicemanNpc();
    // A pack that hangs on the guard is taken before he is spoken to again.
    if (const auto pack = guard.GetNode().GetComponentInChildren<ToiletPaperPackObject>()) {
        thumbs.Use(pack->GetNode(), Action::Take);
        return thumbs.Wait(0.3s);
    }
    if (!guard.CanBeInteracted()) return;
    if (guard.CurrentPolicemanState() == PolicemanState::StandingWithPaper)
        return thumbs.Use(guard.GetNode(), Action::Agree);
    // WhatToAskFor looks at the table and not at the pockets, so finds must be laid out before the
    // request is chosen.
    if (Glance::CarriesFinds()) return LayFindsOnTable(thumbs);

    const Action request = WhatToAskFor();
    thumbs.Use(guard.GetNode(), request);
    if (request != Action::DismissGuard) thumbs.WalkTo(FacingTheGuard); // Out of his way.
}

float ProceedsOfNextVisit() {
    const float worth = Glance::WorthOfFinds();
    // The free pack counts only when there is nothing to sell: finds worth 5 give 5, even with a
    // pack due.
    return worth == 0 && IsFreePackDue() ? GuardTrade::FreePackRolls : worth;
}

} // namespace underbunk
