/*
 * Covers the inmates who sell upgrades through their bars. When the player comes into the hall an
 * inmate walks to his selling spot and holds out an offer; a purchase takes paper at once, shows
 * the rolls flying and then brings out the next level. The tests follow that cycle and break into
 * it with a departure, a killed game, a prison reset, nightfall and daybreak. Most go to the hall
 * first and use LookAtOffer, which waits for the inmate to be ready.
 */
#include "engine/render/animation/Animator.h"
#include "player/digging/DigHandler.h"
#include "support/ShopTest.h"
#include "world/inmates/PrisonerNpc.h"
#include "world/inmates/SellableItemObject.h"
#include "world/npc/SpeechCloud.h"

namespace underbunk {
namespace {

class Inmates : public ShopTest {
protected:
    template <class T>
    static T& InCell(int cell) {
        return *NodeAt(fmt::format("Cell{}", cell)).GetComponentInChildren<T>(true);
    }
    static PrisonerState StateOf(int cell) { return InCell<PrisonerNpc>(cell).CurrentPrisonerState(); }
    // Both the clip and the exact spot must match, so an inmate still on his way to bed does not
    // count.
    static bool LiesInBed(int cell) {
        return InCell<Animator>(cell).CurrentClip() == "Sleeping" &&
               InCell<PrisonerNpc>(cell).GetNode().Position() ==
                   NodeAt(fmt::format("Inmate{}SleepSpot", cell)).Position();
    }

    SellableItemObject& LookAtOffer(int cell) {
        auto& offer = InCell<SellableItemObject>(cell);
        // The inmate may still be walking or changing his ware, and aiming is of use only once the
        // offer can be taken.
        game.RunUntil([&] { return offer.CanBeInteracted(); }, 10s);
        player.AimAt(offer.GetNode());
        return offer;
    }
    /// The full price.
    float Buy(int cell) {
        // The price is read before the press, because the offer moves on to the next level after
        // the sale.
        const int price = LookAtOffer(cell).GetItemCost(false);
        player.Press(Action::Buy);
        return static_cast<float>(price);
    }
};

TEST_F(Inmates, EachSellsHisUpgradeAndThenOffersTheNextLevel) {
    using enum UpgradeType;
    Start(Wealthy());
    // Energy is kept low through the first five sales, the energy upgrade among them, to show that
    // only the refill in the sixth cell fills it.
    Energy().ForceEnergy(1);
    LeaveCellFor(Hall);

    for (int cell = 1; const UpgradeType type : {ToolUpgrade, SlotsUpgrade, EnergyUpgrade, MovementRateUpgrade,
                                                 PricesUpgrade, EnergyRestoreUpgrade}) {
        SCOPED_TRACE(cell);
        const float paper = Paper();
        const int level = LevelOf(type) + 1;
        EXPECT_FALSE(IsEnergyFull());

        const float price = Buy(cell);
        game.RunFor(0.5s);
        EXPECT_FALSE(TestPlayer::IsOffered(Action::Buy)) << "while the rolls fly";

        const UpgradeLevelData& next = LookAtOffer(cell++).GetCurrentUpgradeLevelData();
        EXPECT_EQ(Paper(), paper - price);
        EXPECT_EQ(LevelOf(type), level);
        // The refill has no higher level: after a sale it is offered at level 0 again, where the
        // others go up by one.
        EXPECT_EQ(next.UpgradeLevel, type == EnergyRestoreUpgrade ? 0 : level + 1);
    }
    EXPECT_TRUE(IsEnergyFull());

    const float paper = Paper();
    const float price = Buy(6);
    EXPECT_EQ(Paper(), paper - price) << "a refill is sold even with nothing to fill";
    EXPECT_FALSE(HasToasted("ui_energy_full"));
}

TEST_F(Inmates, ASellerSentAwayInMidSaleStillHoldsOutTheNextLevel) {
    Start(Wealthy());
    LeaveCellFor(Hall);
    Buy(1);
    player.PlaceAt("SpawnSpot");
    // Leaving breaks off the sale. He must then return to selling by himself, since the player
    // stays at the spawn spot.
    game.RunUntil([] { return StateOf(1) == PrisonerState::Idling; }, 1s);

    EXPECT_TRUE(game.Happens([] { return StateOf(1) == PrisonerState::Selling; }, 3s));
    EXPECT_TRUE(game.Happens([] { return InCell<SellableItemObject>(1).CanBeInteracted(); }, 5s));
}

TEST_F(Inmates, LeavingTheGameInMidPaymentKeepsWhatWasPaidFor) {
    // The first cell sells a level that is stored, the sixth an effect on the energy. Both must
    // reach the save along with the payment.
    for (const int cell : {1, 6}) {
        SCOPED_TRACE(cell);
        Start(Wealthy());
        Energy().ForceEnergy(1);
        LeaveCellFor(Hall);
        const float price = Buy(cell);
        // The rolls are still in the air at this point, as they are even after half a second, so
        // nothing may depend on their landing.
        game.RunFor(0.2s);

        game.Kill();
        game.Start();

        EXPECT_EQ(Paper(), Fortune - price);
        if (cell == 1) EXPECT_EQ(LevelOf(UpgradeType::ToolUpgrade), 1);
        if (cell == 6) EXPECT_TRUE(IsEnergyFull());
        game.Kill();
    }
}

TEST_F(Inmates, TheOwnerOfAFridgeMayBuyUpgradesForLaterButNoRefill) {
    constexpr int MiniFridge = 9;
    Start(Wealthy());
    LeaveCellFor(Hall);
    // The first run has no fridge and shows that the offer for later depends on owning one.
    LookAtOffer(2);
    EXPECT_FALSE(TestPlayer::IsOffered(Action::BuyForLater));

    game.Kill();
    Start(Wealthy().With("Furniture_Data", std::vector{FurnitureSerializationData{
                                               MiniFridge, SerializableVector3({1.6f, 0, -1.2f}), {}}}));
    LeaveCellFor(Hall);
    LookAtOffer(6);
    EXPECT_FALSE(TestPlayer::IsOffered(Action::BuyForLater)) << "it would cost paper and give nothing";

    // The price for later is asked for separately from the one for use now. This call also turns
    // the aim to the second cell, which the presses below need.
    const int price = LookAtOffer(2).GetItemCost(true);
    // With the tool in hand the purchase is refused and must cost nothing; once it is put away the
    // same press goes through.
    Player().GetDigHandler()->HandleToolHide(false);
    game.RunFor(1s);
    player.Press(Action::BuyForLater);
    EXPECT_TRUE(HasToasted("ui_put_aside_tool_first"));
    EXPECT_EQ(Paper(), Fortune);

    Player().GetDigHandler()->HandleToolHide(true);
    game.RunFor(0.5s);
    player.Press(Action::BuyForLater);
    EXPECT_EQ(Paper(), Fortune - static_cast<float>(price));
    // Paid for but not yet used: the level must not rise at the time of purchase.
    EXPECT_EQ(LevelOf(UpgradeType::SlotsUpgrade), 0);
}

TEST_F(Inmates, RespectLowersThePriceButNothingGoesOnCredit) {
    Start(Wealthy({{"PlayerToiletPaperCurrency", 0}}));
    LeaveCellFor(Hall);
    const SellableItemObject& offer = LookAtOffer(5);
    const int full = offer.GetItemCost(false);
    EXPECT_EQ(InCell<SpeechCloud>(5).Text(), fmt::format("{} <sprite index=0> {}", full, Localized("ui_for_this")));
    player.Press(Action::Buy);
    EXPECT_EQ(LevelOf(UpgradeType::PricesUpgrade), PlayerUpgrade::NotOwned);

    // The toilet, the carpet and two cell expansions together earn enough respect for a tenth off.
    Upgrade(UpgradeType::ToiletUpgrade).ChangeUpgradeLevel(1, true);
    Upgrade(UpgradeType::CarpetUpgrade).ChangeUpgradeLevel(1, true);
    Prison().HandlePlayerCellUpgrade();
    Prison().HandlePlayerCellUpgrade();
    // Halves go to the even number, so a full price of 25 would give 22.5 and then 22.
    const int paid = RoundHalfToEven(static_cast<float>(full) * 0.9f);
    Manager().AddPlayerCurrency(PlayerCurrencyType::ToiletPaper, static_cast<float>(paid));
    game.RunFor(0.5s);
    EXPECT_TRUE(InCell<SpeechCloud>(5).Text().starts_with(fmt::format("<s>{} </s><color=red>{}</color>", full, paid)));
    player.Press(Action::Buy);
    // He was given exactly the lowered price, so an empty purse shows that this is what was
    // charged, and not the full one.
    EXPECT_EQ(Paper(), 0);
    EXPECT_EQ(LevelOf(UpgradeType::PricesUpgrade), 0);
}

TEST_F(Inmates, OneWithNothingLeftToSellStaysAwayFromHisBars) {
    Start(Wealthy());
    PlayerUpgrade& slots = Upgrade(UpgradeType::SlotsUpgrade);
    // Levels count from 0, so this leaves exactly one to sell: with five levels it sets 3, and the
    // purchase below takes the last, 4.
    slots.ChangeUpgradeLevel(static_cast<int>(slots.GetUpgradeData()->GetUpgradeLevelDatas().size()) - 2, true);
    LeaveCellFor(Hall);

    Buy(2);
    game.RunUntil([] { return StateOf(2) == PrisonerState::Idling; }, 10s);
    player.PlaceAt("SpawnSpot");
    game.RunFor(1s);
    EXPECT_EQ(StateOf(1), PrisonerState::Idling);
    LeaveCellFor(Hall);
    game.RunFor(5s);

    // The first inmate is the comparison: he comes to his bars in the same time, so the second
    // stays away for want of wares and not for want of time.
    EXPECT_EQ(StateOf(1), PrisonerState::Selling);
    EXPECT_EQ(StateOf(2), PrisonerState::Idling);
    EXPECT_FALSE(Shows("Cell2/Offer"));
}

TEST_F(Inmates, TheySleepAtNightGetUpToSellAndGoBackToBedAfterAReset) {
    Start(Wealthy(Json::object(), ShortlyBefore(22, 2)));
    game.RunUntil([] { return LiesInBed(1); }, 20s);

    // A reset puts the inmates back to their beginnings, and with night still on they must find
    // their beds again.
    Prison().ResetPrison(false);
    EXPECT_TRUE(game.Happens([] { return LiesInBed(1); }, 10s));

    LeaveCellFor(Hall);
    LookAtOffer(1);
    EXPECT_EQ(InCell<PrisonerNpc>(1).GetNode().Position(), NodeAt("Inmate1SellingSpot").Position());
}

TEST_F(Inmates, AtDaybreakTheyGoBackToTheirDayUntilThePlayerStepsOutAgain) {
    Start(Wealthy(Json::object(), ShortlyBefore(5, 15)));
    LeaveCellFor(Hall);
    LookAtOffer(1);

    game.RunUntil([] { return !IsNight(); }, 20s);
    game.RunFor(1s);
    // The player has not left the hall, yet the change to day ends the sale. A new one starts only
    // when he goes away and comes back.
    EXPECT_EQ(StateOf(1), PrisonerState::Idling);
    EXPECT_FALSE(Shows("Cell1/Offer"));

    player.PlaceAt("SpawnSpot");
    game.RunFor(0.3s);
    LeaveCellFor(Hall);
    // The check lies in the helper's wait: the offer has to be open again within 10 seconds.
    LookAtOffer(1);
}

} // namespace
} // namespace underbunk
