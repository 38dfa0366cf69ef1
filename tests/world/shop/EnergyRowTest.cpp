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
    EXPECT_EQ(Paper(), cost);
}

TEST_F(EnergyRow, IsFreeAndPointedAtWhileTheTutorialTeachesIt) {
    Start(TidyCell().With("TUT_STATE", static_cast<int>(TutorialStep::CarryFinds)));
    OpenWithEnergy(-0.1f);
    EXPECT_TRUE(Shows("RefillButton/TutorialHand"));

    Click("RefillButton");

    EXPECT_TRUE(IsEnergyFull());
    EXPECT_EQ(Paper(), 0);
}

} // namespace
} // namespace underbunk
