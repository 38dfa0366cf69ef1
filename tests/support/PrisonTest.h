#pragma once

#include "core/localization/LocalizationSystem.h"
#include "player/PlayerManager.h"
#include "support/PlayerTest.h"
#include "world/environment/EnvironmentManager.h"
#include "world/guard/PolicemanNpc.h"

namespace underbunk {

/// A day in the cell, with the spoon under the bed and nothing for the guard to find.
class PrisonTest : public PlayerTest {
protected:
    using Action = InteractionActionType;

    /// Ores of this fixture's own, so that no test hangs on the game's prices.
    enum TestOre : std::uint8_t { WorthTwoAndAHalf = 90, WorthThreeAndAHalf, WorthTen };
    static constexpr int SecondsAnHour = 3600;

    PrisonTest();

    /// At noon, when the tutorial is over.
    static Save TidyCell();
    static Save WithTable(std::vector<int> oreIds) { return TidyCell().With("ITEMS_ON_TABLE", oreIds); }
    /// A few real seconds before the clock strikes the hour.
    static Save ShortlyBefore(int hour, int realSeconds, const Save& save = TidyCell());

    static PolicemanNpc& Guard() { return *Prison().GetPolicemanNpc(); }
    static PolicemanState GuardState() { return Guard().CurrentPolicemanState(); }
    /// Empty while his cloud is hidden.
    static std::string GuardSays();
    static bool AreDoorsOpen();
    static bool AreLampsOn();
    static float Paper() { return Manager().GetPlayerCurrencyValue(PlayerCurrencyType::ToiletPaper); }
    static float Cash() { return Manager().GetPlayerCurrencyValue(PlayerCurrencyType::Premium); }
    static bool Shows(std::string_view nodePath);

    /// Taps the button, and gives it the moment that it takes to click.
    void Click(std::string_view button);
    void RunUntilGuardIs(PolicemanState state);
    /// Rings, and waits until he has spoken.
    void RingForGuard();
    /// Rings, and has him come in and name his price.
    void AskForOffer();
    void RunUntilPackIsHeldOut();
    void TakePack();
};

} // namespace underbunk
