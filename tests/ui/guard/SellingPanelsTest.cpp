#include "core/ports/IScreens.h"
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
    Click("NegotiationWindow/SellButton");
    game.RunFor(2s);
    EXPECT_FALSE(Shows("OfferButtons"));
    player.Use("Guard", Action::Agree);
    TakePack();

    EXPECT_EQ(Paper(), 10);
}

TEST_F(SellingPanels, ARowRoundsThePriceOfAllItsItemsTogether) {
    game.Start(TidyCell());
    Node& row = Template("templates/ui/guard/ItemToSell.json").Instantiate(&NodeAt("MainCanvas"));

    row.GetComponent<ItemToSellElementUI>()->InitializeItemToSellElement({{WorthTwoAndAHalf}, {WorthTwoAndAHalf}});

    EXPECT_EQ(TextOf("ItemToSell/OreValue"), "x2 = <sprite index=0> 5");
}

} // namespace
} // namespace underbunk
