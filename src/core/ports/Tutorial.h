#pragma once

#include "core/ports/ITutorialProgress.h"

#include <cstdint>

namespace underbunk {

/// The tutorial's objectives in the order of play; the scene's list must match it.
enum class TutorialStep : std::uint8_t {
    Move,
    Look,
    GoToTable,
    RollUpCarpet,
    TakeStool,
    BreakTiles,
    TakeSpoon,
    Dig,
    CarryFinds,
    RestoreEnergy,
    LayFindsOnTable,
    HideSpoon,
    TakeDirt,
    FlushDirt,
    CoverHole,
    RingForGuard,
    SellFinds,
    StepOutside,
    BuyShovel,
    ReturnToCell,
    HideShovel,
    SellFiveFinds,
    DigDeep,
    BreakCoffin,
    TakeKey,
    OpenWarehouse,
    BuyFurniture,
    ExpandCell,
    Escape,
};

/// Everything that the tutorial unlocks. Without a tutorial manager the player is at the first step.
namespace Tutorial {

inline int CurrentIndex() {
    const Ref<ITutorialProgress> progress = Port<ITutorialProgress>();
    return progress ? progress->GetCurrentObjectiveId() : 0;
}

/// The step is the current one, or lies behind.
inline bool HasReached(TutorialStep step) { return CurrentIndex() >= static_cast<int>(step); }
inline bool IsAt(TutorialStep step) { return CurrentIndex() == static_cast<int>(step); }

// The cell
inline bool AllowsCarpet() { return HasReached(TutorialStep::Look); }
inline bool AllowsStoolWithToolInHand() { return !HasReached(TutorialStep::TakeSpoon); }
inline bool AllowsTakingSpoon() { return IsAt(TutorialStep::TakeSpoon); }
inline bool AllowsPickingUpOres() { return HasReached(TutorialStep::TakeSpoon); }
inline bool AllowsItemTable() { return HasReached(TutorialStep::LayFindsOnTable); }
inline bool AllowsSleeping() { return HasReached(TutorialStep::HideSpoon); }
inline bool AllowsTakingDirt() { return HasReached(TutorialStep::TakeDirt); }
inline bool AllowsRemovingAllDirt() { return HasReached(TutorialStep::FlushDirt); }
inline bool AllowsToiletToClog() { return HasReached(TutorialStep::RingForGuard); }

// The guard
inline bool RunsGuardCountdown() { return HasReached(TutorialStep::TakeDirt); }
inline bool AllowsRingingForGuard() { return HasReached(TutorialStep::RingForGuard); }
/// Negotiating, dismissing him and asking for the free pack.
inline bool AllowsAllGuardActions() { return HasReached(TutorialStep::StepOutside); }
inline bool CountsSoldItems() { return HasReached(TutorialStep::StepOutside); }

// The interface
inline bool ShowsNegotiateButton() { return HasReached(TutorialStep::TakeDirt); }
inline bool PointsAtOfferOkButton() { return IsAt(TutorialStep::HideSpoon); }
inline bool PointsAtEnergyRestore() { return IsAt(TutorialStep::CarryFinds) || IsAt(TutorialStep::RestoreEnergy); }

// The clock and the services
inline bool HoldsClockAtEleven() { return !HasReached(TutorialStep::StepOutside); }
inline bool AllowsReviewPrompt() { return HasReached(TutorialStep::RollUpCarpet); }
inline bool AllowsInterstitials() { return HasReached(TutorialStep::SellFiveFinds); }

} // namespace Tutorial

} // namespace underbunk
