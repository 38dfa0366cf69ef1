/*
 * Checks the text that an item's card derives from an upgrade's type and raw value, with two
 * energy upgrades already owned.
 */
#include "core/startup/GameManager.h"
#include "support/PlayerTest.h"
#include "ui/interaction/ItemToBuyPopupInfoScreenUI.h"

namespace underbunk {
namespace {

using ItemCard = PlayerTest;

TEST_F(ItemCard, SaysWhatEachKindOfUpgradeGives) {
    using enum UpgradeType;
    Start();
    Upgrade(EnergyUpgrade).ChangeUpgradeLevel(0, true);
    Upgrade(BenchPressEnergyUpgrade).ChangeUpgradeLevel(0, true);
    // The energy value is a share of the base amount, so ten points are added as 10 / base, and
    // the card must turn the difference from the owned level back into "+10".
    const float tenMoreEnergy = UpgradeValue(EnergyUpgrade) + 10 / GameData().GetBaseEnergyAmount();

    const std::vector<std::tuple<UpgradeType, float, std::string>> cases{
        {ToolUpgrade, 0.625f, "62 Digging power"},
        {PricesUpgrade, 0.25f, "+25% for your finds"},
        {SlotsUpgrade, 10, "+5 slots for finds\n +1 drink, dynamite and glowstick"},
        {EnergyUpgrade, tenMoreEnergy, "+10 Maximum energy"},
        {EnergyRestoreUpgrade, 1, "+100% energy"},
    };
    for (const auto& [type, value, text] : cases)
        EXPECT_EQ(ItemToBuyPopupInfoScreenUI::DescribeUpgrade(type, value), text);
}

} // namespace
} // namespace underbunk
