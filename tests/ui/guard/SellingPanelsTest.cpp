/*
 * Checks two parts of selling to the guard: that the price chosen on the slider is what he pays,
 * and how a row shows the worth of several items.
 */
#include "core/ports/IScreens.h"
#include "engine/gui/controls/Slider.h"
#include "engine/gui/layout/Layout.h"
#include "support/PrisonTest.h"
#include "ui/guard/ItemSellingButtonsUI.h"
#include "ui/guard/ItemToSellElementUI.h"

namespace underbunk {
namespace {

using SellingPanels = PrisonTest;

TEST_F(SellingPanels, ThePanelsNegotiationSetsTheGuardsOffer) {
    game.Start(WithTable({WorthTen}).With("GUARD_TIMEOUT", 100));
    RingForGuard();
    FindScreen<ItemSellingButtonsUI>()->HandleItemSellingButtons(true);
    game.RunFor(0.3s);

    Click("OfferButtons/NegotiateButton");
    game.RunFor(0.3s);
    const Slider& slider = *NodeAt("PriceSlider").GetComponent<Slider>();
    const Area track = Layout::ScreenArea(NodeAt("PriceSlider/Track"));
    const float fraction = (14 - slider.MinValue()) / (slider.MaxValue() - slider.MinValue());
    // The tap is measured from the middle of the track. On a slider from 10 to 20, a price of 14
    // would be the fraction 0.4, a tenth of the track left of the middle.
    game.TapAt(track.Center() + Vec2((fraction - 0.5f) * track.Size().x, 0));
    Click("NegotiationWindow/SellButton");
    game.RunFor(2s);
    EXPECT_FALSE(Shows("OfferButtons"));
    player.Use("Guard", Action::Agree);
    TakePack();

    EXPECT_EQ(Paper(), 14);
}

TEST_F(SellingPanels, ARowRoundsThePriceOfAllItsItemsTogether) {
    game.Start(TidyCell());
    Node& row = Template("templates/ui/guard/ItemToSell.json").Instantiate(&NodeAt("MainCanvas"));

    // 2.5 + 2.5 gives 5. Rounding each item first would give 4 or 6.
    row.GetComponent<ItemToSellElementUI>()->InitializeItemToSellElement({{WorthTwoAndAHalf}, {WorthTwoAndAHalf}});

    EXPECT_EQ(TextOf("ItemToSell/OreValue"), "x2 = <sprite index=0> 5");
}

} // namespace
} // namespace underbunk
