/*
 * Plays whole sales through the player's own actions: finds lie on the cell table, the guard is
 * called and makes an offer, and toilet paper is paid out once his pack is taken. The tests read
 * the result from the paper count, the cash, the sold count and the table. Many of them break a
 * sale off by a restart, a bust or a change of prison time, to check that it is paid once or not
 * at all. The order of steps matters, since agreeing, holding out the pack and taking it are
 * separate moments.
 */
#include "core/ports/Tutorial.h"
#include "core/startup/GameManager.h"
#include "engine/gui/controls/Slider.h"
#include "engine/gui/layout/Layout.h"
#include "player/dirt/DirtMoundObject.h"
#include "support/InterfaceFaults.h"
#include "support/PrisonTest.h"
#include "world/cell/ItemTableObject.h"

namespace underbunk {
namespace {

// Starts no game by itself, so a test that uses this fixture directly must call game.Start with
// its own save first.
class Trading : public PrisonTest {
protected:
    static bool IsTableEmpty() { return Prison().GetItemTableObject()->IsEmpty(); }
    static int SoldCount() { return Manager().GetItemsSoldCount(); }
    static Slider& PriceSlider() { return *NodeAt("PriceSlider").GetComponent<Slider>(); }

    // Keeps the order in which the guard lists his actions, so ElementsAre checks the order as
    // well as the choice.
    static std::vector<Action> Offered() {
        std::vector<Action> offered;
        for (const InteractionActionSO* action : Guard().GetInteractionActions())
            offered.push_back(action->GetInteractionActionType());
        return offered;
    }

    // The guard must have made an offer before Negotiate can be used. The 0.3 seconds afterwards
    // let the window come up before a test touches its slider.
    void OpenNegotiation() {
        AskForOffer();
        player.Use("Guard", Action::Negotiate);
        game.RunFor(0.3s);
    }

    // Taps the track where the price lies between the slider's ends, measured from the middle.
    // With a range of 10 to 20, a price of 14 gives a fraction of 0.4, so the tap lands a tenth of
    // the track's width left of its centre. The window must be open, and the two ends must differ
    // or the division fails.
    void SlideTo(float price) {
        const Area track = Layout::ScreenArea(NodeAt("PriceSlider/Track"));
        const float fraction =
            (price - PriceSlider().MinValue()) / (PriceSlider().MaxValue() - PriceSlider().MinValue());
        game.TapAt(track.Center() + Vec2((fraction - 0.5f) * track.Size().x, 0));
    }
};

// The three finds add up to 2.5 + 3.5 + 10 = 16, the number that the guard names and the paper
// that is paid. The last part walks the player out and back while the guard leaves, then checks
// that the door has shut and that the paper is still 16.
TEST_F(Trading, FindsLaidOnTheTableAreSoldAndEarnAWalk) {
    game.Start(TidyCell());
    for (const int ore : {WorthTwoAndAHalf, WorthThreeAndAHalf, WorthTen}) Inventory().TryAddOreToInventory(ore);
    for (int put = 0; put < 3; ++put) player.Use("Table", Action::PutItem);

    AskForOffer();
    EXPECT_EQ(GuardSays(), "16 <sprite index=0> " + Localized("ui_for_this"));
    EXPECT_THAT(Offered(), testing::ElementsAre(Action::Agree, Action::Negotiate, Action::DismissGuard));
    player.Use("Guard", Action::Agree);
    TakePack();
    EXPECT_EQ(Paper(), 16);
    EXPECT_EQ(SoldCount(), 3);
    EXPECT_TRUE(IsTableEmpty());

    game.RunFor(4s);
    player.WalkTo(Vec3(2, 0, -5));
    RunUntilGuardIs(PolicemanState::Departured);
    player.WalkTo("SpawnSpot");
    RunUntilGuardIs(PolicemanState::ReadyToCall);
    EXPECT_FALSE(AreDoorsOpen());
    EXPECT_EQ(Paper(), 16);
}

// The same tutorial step is played with an empty table and with a laid one. Outside the tutorial
// the offer has three answers, but here each stage has a single one, so a newcomer can't take a
// wrong turn.
TEST_F(Trading, DuringTheTutorialHeOffersOneThingAtATime) {
    const auto atTheSale = [](const Save& save) {
        return save.With("TUT_STATE", static_cast<int>(TutorialStep::SellFinds)).With("GUARD_TIMEOUT", 100);
    };
    game.Start(atTheSale(TidyCell()));
    RingForGuard();
    // With nothing to buy he would stand at the shut door for good: the clock stands still until the sale.
    EXPECT_THAT(Offered(), testing::ElementsAre(Action::DismissGuard));
    player.Use("Guard", Action::DismissGuard);
    RunUntilGuardIs(PolicemanState::ReadyToCall);

    game.Kill();
    game.Start(atTheSale(WithTable({WorthTen})));
    RingForGuard();
    EXPECT_THAT(Offered(), testing::ElementsAre(Action::SellItems));
    player.Use("Guard", Action::SellItems);
    EXPECT_THAT(Offered(), testing::ElementsAre(Action::Agree));
    game.RunFor(2s);
    player.Use("Guard", Action::Agree);
    RunUntilPackIsHeldOut();
    // The pack is held out but not yet taken, and agreeing alone doesn't raise the sold count.
    EXPECT_EQ(SoldCount(), 0);
}

// The second request comes after a restart, so the day's pack has to be remembered in the save.
// Moving to the next day frees it again, and 6 + 6 makes the final 12.
TEST_F(Trading, ThereIsOneFreePackADay) {
    game.Start(TidyCell());
    RingForGuard();
    player.Use("Guard", Action::GetToiletPaper);
    RunUntilPackIsHeldOut();
    EXPECT_TRUE(Shows("Guard/SmallFoil"));
    EXPECT_FALSE(Shows("Guard/Roll6"));
    TakePack();
    EXPECT_EQ(Paper(), 6);
    RunUntilGuardIs(PolicemanState::ReadyToCall);

    game.Restart();
    RingForGuard();
    player.Use("Guard", Action::GetToiletPaper);
    EXPECT_EQ(GuardSays(), Localized("ui_you_took_paper_this_day"));
    RunUntilGuardIs(PolicemanState::ReadyToCall);
    EXPECT_EQ(Paper(), 6);

    GameTimeManager::Instance()->HandleNextDay(true);
    RingForGuard();
    player.Use("Guard", Action::GetToiletPaper);
    TakePack();
    EXPECT_EQ(Paper(), 12);
}

// Each test here begins with one find worth ten already on the table, so the plain price is 10
// rolls. The long guard timeout keeps him from coming unasked while a test is still setting up.
class TradingALaidTable : public Trading {
protected:
    void SetUp() override { game.Start(WithTable({WorthTen}).With("GUARD_TIMEOUT", 100)); }

    void Agree() {
        AskForOffer();
        player.Use("Guard", Action::Agree);
    }

    /// With the pack still in the guard's hand.
    void GetBustedAfterTheDeal() {
        // The pack must be held out before the tool is taken from the bed. A bust any earlier
        // would test a deal whose pack had not yet appeared.
        Agree();
        RunUntilPackIsHeldOut();
        player.Use("Bed", Action::TakeTool);
        game.RunUntil([] { return Shows("BribeWindow"); }, 1s);
    }
};

TEST_F(TradingALaidTable, APlayerWithHisNoseBetweenTheBarsCanTradeByLookingAtTheGuard) {
    RingForGuard();
    player.WalkTo(Vec3(0.05f, 0, -2.45f));
    // Aims again before every press, at a point 1.5 above the guard's node, so the action goes
    // through what the player looks at and not through a direct call on the guard.
    const auto answer = [this](Action action) {
        player.LookAt(Guard().GetNode().Position() + Vec3(0, 1.5f, 0));
        game.RunFor(0.3s);
        player.Press(action);
    };

    answer(Action::SellItems);
    game.RunFor(2s);
    answer(Action::Agree);
    RunUntilPackIsHeldOut();
    answer(Action::Take);
    game.RunFor(1s);

    EXPECT_EQ(Paper(), 10);
    // Standing this close to the bars with the door open must not count as being outside the cell.
    EXPECT_FALSE(Shows("BribeWindow"));
}

// The door is checked before the guard has gone, so it is he who shuts it at the dismissal and not
// some later step of the visit.
TEST_F(TradingALaidTable, DismissedInTheDoorwayHeShutsTheDoorAndLeavesTheTableAsItWas) {
    AskForOffer();

    player.Use("Guard", Action::DismissGuard);
    EXPECT_FALSE(AreDoorsOpen());

    RunUntilGuardIs(PolicemanState::ReadyToCall);
    EXPECT_FALSE(IsTableEmpty());
    EXPECT_EQ(Paper(), 0);
}

// The slider runs from the plain price of 10 up to 20. At 14 the raise is four rolls, short of a
// full five, so nothing follows the word on the button. At 15 the first five are reached and one
// step of cash is taken.
TEST_F(TradingALaidTable, EveryFiveRollsMoreCostCash) {
    const float cash = Cash();
    const int step = GameData().GetPriceNegotiationsCostForFivePaper();
    OpenNegotiation();
    EXPECT_EQ(PriceSlider().MinValue(), 10);
    EXPECT_EQ(PriceSlider().MaxValue(), 20);

    SlideTo(14);
    EXPECT_EQ(TextOf("NegotiationWindow/SellButton/Caption"), Localized("ui_sell") + " ");
    SlideTo(15);
    EXPECT_THAT(InterfaceFaults(), testing::IsEmpty());
    Click("NegotiationWindow/SellButton");
    TakePack();

    EXPECT_EQ(Paper(), 15);
    EXPECT_EQ(Cash(), cash - static_cast<float>(step));
    EXPECT_EQ(SoldCount(), 1);
}

// Sixty finds worth ten give a plain price of 600, and the upgrade multiplies that past the
// slider's upper end. The sale must then pay the upgraded price, even though the slider can't show
// it, and take no cash.
TEST_F(Trading, AnUpgradeWorthMoreThanAnyHagglingCostsNothingExtra) {
    game.Start(WithTable(std::vector<int>(60, WorthTen)).With("GUARD_TIMEOUT", 100));
    Upgrade(UpgradeType::PricesUpgrade).ChangeUpgradeLevel(99, true);
    const int upgraded = RoundHalfToEven(600 * (1 + UpgradeValue(UpgradeType::PricesUpgrade)));
    // Without this the upgraded price could lie within the slider's range, and the test would pass
    // without reaching its case.
    ASSERT_GT(upgraded, 600 + GameData().GetMaxPaperDiff());
    const float cash = Cash();

    OpenNegotiation();
    EXPECT_EQ(PriceSlider().MaxValue(), 600 + GameData().GetMaxPaperDiff()); // Built from the plain price.
    Click("NegotiationWindow/SellButton");
    TakePack();

    EXPECT_EQ(Paper(), upgraded);
    EXPECT_EQ(Cash(), cash);
}

// Starting cell time ends the visit while the window is still open. The find must stay on the
// table, and the door must take a new call.
TEST_F(TradingALaidTable, TheNegotiationClosesWithoutASaleWhenTheGuardIsCalledAway) {
    OpenNegotiation();

    Prison().StartCellTime();

    EXPECT_FALSE(Shows("NegotiationWindow"));
    EXPECT_FALSE(IsTableEmpty());
    player.Use("PlayerCellDoor", Action::CallGuard);
}

// The game is killed 0.15 seconds after the sale, before any pack is taken. Starting without a
// save given carries on from what was stored, which must hold the negotiated 20 and not the plain
// 10.
TEST_F(TradingALaidTable, ANegotiatedPriceOutlastsARestart) {
    OpenNegotiation();
    SlideTo(20);
    Click("NegotiationWindow/SellButton");
    game.RunFor(0.15s);

    game.Kill();
    game.Start();

    EXPECT_EQ(Paper(), 20);
    EXPECT_TRUE(IsTableEmpty());
}

// The moments run from the instant of agreeing to three seconds later. Whichever side of the sale
// the restart falls on, the table and the paper must agree: an empty table means 10 rolls, a laid
// one means none.
TEST_F(Trading, LeavingAtAnyMomentOfASaleNeitherLosesNorDoublesIt) {
    for (const Driver::Duration moment : {0.0s, 0.2s, 1.0s, 3.0s}) {
        SCOPED_TRACE(moment.count());
        game.Start(WithTable({WorthTen}).With("GUARD_TIMEOUT", 100));
        AskForOffer();
        player.Use("Guard", Action::Agree);
        game.RunFor(moment);

        game.Restart();
        // A second restart would show a payment that is made again on each load.
        game.Restart();

        EXPECT_EQ(Paper(), IsTableEmpty() ? 10 : 0);
        game.Kill();
    }
}

TEST_F(TradingALaidTable, APackTakenTwicePaysOnce) {
    Agree();
    RunUntilPackIsHeldOut();
    // Fetched before the first take, so that both calls reach the same pack directly, without the
    // player's aim or buttons in between.
    const Ref<IInteractable> pack = NodeAt("Guard/PaperPack").GetComponent<IInteractable>();

    pack->Interact(Action::Take);
    pack->Interact(Action::Take);
    RunUntilGuardIs(PolicemanState::Departured);

    EXPECT_EQ(Paper(), 10);
}

// The bribe ends the visit in the player's favour, so the 10 rolls agreed on are paid although he
// never touched the pack.
TEST_F(TradingALaidTable, APackNeverTakenIsPaidWhenTheVisitEnds) {
    GetBustedAfterTheDeal();

    Click("BribeWindow/PremiumButton");

    EXPECT_EQ(Paper(), 10);
}

// The same start as the test above, but the bribe is refused. The restart checks that no payment
// was left in the save to turn up later.
TEST_F(TradingALaidTable, ACatchForfeitsThePack) {
    GetBustedAfterTheDeal();

    Click("BribeWindow/CloseButton");
    RunUntilGuardIs(PolicemanState::ReadyToCall);
    game.Restart();

    EXPECT_EQ(Paper(), 0);
}

// The dirt is raised once the guard has come, so the bust cuts in before the free pack is handed
// over. Unlike a sale that was agreed on, it is owed nothing after the bribe, nor after a restart.
TEST_F(Trading, AFreePackThatIsNeverHandedOverPaysNothing) {
    game.Start(TidyCell().With("GUARD_TIMEOUT", 100));
    RingForGuard();
    Prison().GetDirtMoundObject()->UpdateDirtMoundLevel(1);

    player.Use("Guard", Action::GetToiletPaper);
    game.RunUntil([] { return Shows("BribeWindow"); }, 1s);
    Click("BribeWindow/PremiumButton");
    RunUntilGuardIs(PolicemanState::Departured);
    game.Restart();

    EXPECT_EQ(Paper(), 0);
}

// Here the dirt is there before the sale is asked for. The guard must drop the trade and go back
// to Standing with his accusation, and the door stays open while the bribe is offered.
TEST_F(TradingALaidTable, DirtFoundAsTheTradeBeginsEndsIt) {
    RingForGuard();
    Prison().GetDirtMoundObject()->UpdateDirtMoundLevel(1);

    player.Use("Guard", Action::SellItems);
    game.RunFor(3s);

    EXPECT_EQ(GuardState(), PolicemanState::Standing);
    EXPECT_EQ(GuardSays(), Localized("ui_got_you"));
    EXPECT_TRUE(Shows("BribeWindow"));
    EXPECT_TRUE(AreDoorsOpen());
}

} // namespace
} // namespace underbunk
