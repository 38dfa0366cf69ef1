/*
 * Maps each outcome to a question about the present state of the player, his cell or the guard.
 * Nothing is remembered between checks, so an outcome that already holds finishes the step at the
 * first one.
 */
#include "world/tutorial/objectives/WaitForOutcomeObjective.h"

#include "player/PlayerManager.h"
#include "player/digging/DigHandler.h"
#include "player/dirt/DirtMoundObject.h"
#include "player/dirt/PlayerHands.h"
#include "world/cell/CarpetObject.h"
#include "world/cell/ItemTableObject.h"
#include "world/environment/EnvironmentManager.h"
#include "world/guard/PolicemanNpc.h"

namespace underbunk {
namespace {

// SpoonIsOwned accepts this level and above, BetterToolIsOwned only those above it, so level 1
// satisfies both.
constexpr int SpoonLevel = 0;

int ToolLevel() { return Upgrade(UpgradeType::ToolUpgrade).UpgradeLevel(); }

bool IsDirtTaken() {
    // Dirt in the hands is enough, even if the mound is still at its warning level. With empty
    // hands the mound must be off that level.
    return Player().GetPlayerHands()->AreHandsShown() || !Prison().GetDirtMoundObject()->IsDirtMoundOnWarningLevel();
}

/// Paper alone proves nothing, since an advert gives some too.
bool IsSalePaid() {
    // All three must hold together: some paper owned, nothing left on the table, and the guard no
    // longer standing there with the paper.
    return PlayerManager::Instance()->GetPlayerCurrencyValue(PlayerCurrencyType::ToiletPaper) > 0 &&
           Prison().GetItemTableObject()->IsEmpty() &&
           Prison().GetPolicemanNpc()->CurrentPolicemanState() != PolicemanState::StandingWithPaper;
}

} // namespace

void WaitForOutcomeObjective::Describe(Fields& fields) {
    BaseTutorialObjective::Describe(fields);
    fields.Required("outcome", _outcome);
}

bool WaitForOutcomeObjective::IsObjectiveDone() {
    switch (_outcome) {
    case TutorialOutcome::CarpetIsRolledUp: return Prison().GetPlayerCellCarpet()->IsOpened();
    case TutorialOutcome::StoolIsHeld: return Player().IsStoolModeActive();
    case TutorialOutcome::SpoonIsOwned: return ToolLevel() >= SpoonLevel;
    case TutorialOutcome::PocketsAreEmpty: return Inventory().ItemsInInventory().empty();
    case TutorialOutcome::ToolIsHidden: return Player().GetDigHandler()->IsToolHidden();
    case TutorialOutcome::DirtIsTaken: return IsDirtTaken();
    case TutorialOutcome::SaleIsPaid: return IsSalePaid();
    case TutorialOutcome::BetterToolIsOwned: return ToolLevel() > SpoonLevel;
    }
    // Reached only by a value outside the enum, which leaves the objective waiting.
    return false;
}

} // namespace underbunk
