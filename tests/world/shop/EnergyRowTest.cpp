/*
 * Checks the refill row of the out-of-energy popup: what it shows, what it charges and when it
 * refuses. Tests set the energy directly and open the popup themselves, then click its buttons and
 * compare paper, cash and energy.
 */
#include "core/ports/IScreens.h"
#include "core/ports/Tutorial.h"
#include "core/startup/GameManager.h"
#include "player/ports/Screens.h"
#include "support/InterfaceFaults.h"
#include "support/ShopTest.h"

#include <gmock/gmock.h>

namespace underbunk {
namespace {

class EnergyRow : public ShopTest {
protected:
    // The share is taken of the base energy value, and the popup is opened without the player
    // having to tire himself first.
    void OpenWithEnergy(float share) {
        Energy().ForceEnergy(Energy().GetBaseEnergyValue(false) * share);
        FindScreen<IOutOfEnergyScreen>()->ShowOutOfEnergyPopup();
    }
};

TEST_F(EnergyRow, RestoresWhatItChargesForAndChargesForNothingElse) {
    Start(TidyCell());
    const auto cost = static_cast<float>(GameData().GetEnergyRestoreCost());
    OpenWithEnergy(0.375f);
    EXPECT_THAT(InterfaceFaults(), testing::IsEmpty());
    // 37.5 percent is shown rounded, as 38; cutting off the fraction would give 37.
    EXPECT_EQ(TextOf("EnergyRow/Percentage"), "38%");
    Click("RefillButton");
    EXPECT_FALSE(IsEnergyFull());

    Manager().AddPlayerCurrency(PlayerCurrencyType::ToiletPaper, 2 * cost);
    Click("RefillButton");
    EXPECT_TRUE(IsEnergyFull());
    EXPECT_FALSE(Shows("OutOfEnergyPopup"));

    OpenWithEnergy(1);
    Click("RefillButton");
    EXPECT_TRUE(HasToasted("ui_energy_full"));
    // He began with none and was given twice the cost. One refill took half, and the click at full
    // energy took nothing.
    EXPECT_EQ(Paper(), cost);
}

TEST_F(EnergyRow, IsPointedAtButNotFreeWhileTheTutorialTeachesItAndANewPlayerRefillsWithCash) {
    Start(TidyCell().With("TUT_STATE", static_cast<int>(TutorialStep::CarryFinds)));
    const float cash = Cash();
    // The popup is already open when the third find moves the tutorial on, so the hand has to
    // appear in a row that is on screen.
    OpenWithEnergy(-0.1f);
    for (int find = 0; find < 3; ++find) Inventory().TryAddOreToInventory(WorthTen);
    game.RunFrames(2);
    ASSERT_EQ(Tutorial::CurrentIndex(), static_cast<int>(TutorialStep::RestoreEnergy));
    EXPECT_TRUE(Shows("RefillButton/TutorialHand"));
    EXPECT_EQ(TextOf("RefillButton/Caption"), fmt::format("<sprite index=0> {}", GameData().GetEnergyRestoreCost()));

    Click("RefillButton");
    EXPECT_FALSE(IsEnergyFull()) << "he has no paper yet";
    // Paying with cash must finish the tutorial step just as paper would, or a player without
    // paper would be stuck in it.
    Click("OutOfEnergyPopup/PremiumButton");
    game.RunFrames(2);

    EXPECT_TRUE(IsEnergyFull());
    EXPECT_EQ(Cash(), cash - static_cast<float>(GameData().GetPremiumEnergyRestoreCost()));
    EXPECT_EQ(Tutorial::CurrentIndex(), static_cast<int>(TutorialStep::LayFindsOnTable));
}

} // namespace
} // namespace underbunk
