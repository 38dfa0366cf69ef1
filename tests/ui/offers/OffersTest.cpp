/*
 * Presses the buttons that trade cash or a watched advert for currency, energy or the end of a
 * wait, and checks both what the player owns and which events are recorded. Press waits for an
 * advert to appear, and Watch and Skip build on it to see the advert through or break it off. An
 * advert pays out only when watched to its end, so tests often skip one first and watch the next.
 * The clock and the network belong to the simulated device, which a test can change while the game
 * runs.
 */
#include "core/localization/LocalizationSystem.h"
#include "core/ports/IScreens.h"
#include "core/records/GameDataSO.h"
#include "core/startup/GameManager.h"
#include "player/PlayerManager.h"
#include "player/body/PlayerObject.h"
#include "player/energy/EnergyHandler.h"
#include "services/support/RecordedEvents.h"
#include "services/support/RemoteConfig.h"
#include "support/GameTest.h"
#include "support/InterfaceFaults.h"
#include "ui/offers/SpeedUpScreenUI.h"

namespace underbunk {
namespace {

using enum PlayerCurrencyType;

class Offers : public GameTest {
protected:
    /// Videos come from the mediation kit, whose skip forfeits the reward (the ad service's does not).
    void SetUp() override {
        // The configuration has to be in place before the start, as the game's services read it
        // from there.
        game.WriteContent("services/00000000000000000000000000000001/config.json",
                          RemoteConfig().Network(RemoteConfig::MediationName, "video").Text());
        game.Start(Save::AfterTutorial());
        game.RunFor(1s);
    }

    static float Owned(PlayerCurrencyType currency) {
        return PlayerManager::Instance()->GetPlayerCurrencyValue(currency);
    }
    static EnergyHandler& Energy() { return *Player().GetEnergyHandler(); }
    static bool IsEnergyFull() { return Energy().CurrentEnergyValue() == Energy().GetBaseEnergyValue(false); }
    static bool IsOpen(std::string_view popup) { return Scenes::Find(popup)->IsActiveInHierarchy(); }

    /// Says whether an advert began.
    bool Press(std::string_view button) {
        game.Tap(button);
        game.RunFor(1.5s);
        return static_cast<bool>(Scenes::Find("AdvertCard"));
    }

    void Watch(std::string_view button) {
        // A failed ASSERT leaves this helper but not the test that called it, so the test goes on
        // to its own checks.
        ASSERT_TRUE(Press(button));
        game.RunFor(5s);
    }

    void Skip(std::string_view button) {
        ASSERT_TRUE(Press(button));
        Press("SkipButton");
    }
};

TEST_F(Offers, BothCurrenciesPayForAWholeAdvertOnly) {
    for (const auto& [button, currency] :
         {std::pair("RollsAdvertButton", ToiletPaper), {"CashAdvertButton", Premium}}) {
        const float before = Owned(currency);
        Skip(button);
        // Skipping must pay nothing and yet leave the button ready, since the same one is pressed
        // again right away.
        EXPECT_EQ(Owned(currency), before);
        Watch(button);
        EXPECT_EQ(Owned(currency), before + 5);
    }
    EXPECT_THAT(RecordedEvents("design", "name"), testing::IsSupersetOf({"Bank_Ad_Tapped", "Bank_Ad_Tapped_Premium"}));

    game.device->isNetworkReachable = false;
    EXPECT_FALSE(Press("RollsAdvertButton"));
}

TEST_F(Offers, CashIsOfferedTenTimesADay) {
    constexpr std::int64_t Hour = 3'600'000;
    // Skipped adverts use up the day's allowance too: ten taps exhaust it although no reward was
    // paid.
    for (int tap = 0; tap < 10; ++tap) Skip("CashAdvertButton");
    game.device->millisecondsAtStart += 23 * Hour;
    game.Restart();
    game.RunFor(1s);
    EXPECT_FALSE(Press("CashAdvertButton"));
    // The limit belongs to the cash button alone; the rolls can still be had.
    Skip("RollsAdvertButton");

    // With this hour the clock has moved on by 23 + 1 = 24 hours, but the button on the screen
    // keeps its old count until the restart.
    game.device->millisecondsAtStart += Hour;
    EXPECT_FALSE(Press("CashAdvertButton")) << "the count starts afresh only when the button comes back";

    game.Restart();
    game.RunFor(1s);
    EXPECT_TRUE(Press("CashAdvertButton"));
}

TEST_F(Offers, EnergyIsRefilledForCashOrAnAdvert) {
    const float cashLeft = Owned(Premium) - static_cast<float>(GameData().GetPremiumEnergyRestoreCost());
    Energy().ForceEnergy(0);
    Press("OutOfEnergyPopup/PremiumButton");
    EXPECT_TRUE(IsEnergyFull());
    EXPECT_EQ(Owned(Premium), cashLeft);
    EXPECT_FALSE(IsOpen("OutOfEnergyPopup"));

    // Takes away all that the first refill left, so the next press of the cash button cannot pay.
    // The popup must stay open, as its advert button is used straight after.
    PlayerManager::Instance()->RemovePlayerCurrency(Premium, cashLeft);
    Energy().ForceEnergy(0);
    Press("OutOfEnergyPopup/PremiumButton");
    Skip("OutOfEnergyPopup/AdButton");
    EXPECT_FALSE(IsEnergyFull());
    Watch("OutOfEnergyPopup/AdButton");
    EXPECT_TRUE(IsEnergyFull());
    // The list is exact: neither the purchase without cash nor the skipped advert may add an event
    // of its own.
    EXPECT_THAT(RecordedEvents("design", "name"),
                testing::ElementsAre("CV_0", "Energy_Restore_Premium", "Energy_Restore_Ad"));
}

TEST_F(Offers, AFullEnergyIsRefilledAllTheSameAndACatchClosesThePopup) {
    const float cash = Owned(Premium);
    Press("EnergyBar");
    Press("OutOfEnergyPopup/PremiumButton");
    // The price is charged even though the bar was full to begin with.
    EXPECT_EQ(Owned(Premium), cash - static_cast<float>(GameData().GetPremiumEnergyRestoreCost()));
    EXPECT_TRUE(IsEnergyFull());
    EXPECT_FALSE(IsOpen("OutOfEnergyPopup"));

    Press("EnergyBar");
    Skip("OutOfEnergyPopup/AdButton");
    EXPECT_TRUE(IsOpen("OutOfEnergyPopup"));
    PlayerManager::e_OnPlayerCatched.Raise();
    EXPECT_FALSE(IsOpen("OutOfEnergyPopup"));
}

TEST_F(Offers, TheEnergyPopupFitsInEveryLanguage) {
    Energy().ForceEnergy(0);
    game.RunFor(1s);
    for (const SystemLanguage language : LocalizationSystem::Instance()->AvaliableLanguages()) {
        LocalizationSystem::Instance()->InitializeLocalization(language);
        EXPECT_THAT(InterfaceFaults(), testing::IsEmpty()) << EnumName(language);
    }
}

TEST_F(Offers, AWaitIsEndedAtItsCurrentPriceByAnAdvertOrByItself) {
    int finished = 0;
    int price = 9;
    bool isWaiting = true;
    // The popup gets functions and not values, so it can ask for the price and the state of the
    // wait whenever it needs them. They refer to the locals above, which lets the test change both
    // while the popup is open.
    const auto offer = [&] {
        FindScreen<SpeedUpScreenUI>()->ShowSpeedUpPopup([&] { ++finished; }, [&] { return price; },
                                                        [&] { return isWaiting; }, "The drone is on its way.",
                                                        SpeedUpType::DroneSpeedUp);
        game.RunFrames(1);
    };
    const float cash = Owned(Premium);

    offer();
    // The price falls from 9 to 4 after the popup has opened, and the purchase must cost the 4 in
    // force at the press.
    price = 4;
    Press("SpeedUpPopup/PremiumButton");
    offer();
    Watch("SpeedUpPopup/AdButton");
    // With the wait already over, the popup closes by itself within a frame and does not call the
    // finish function, so the count stays at 2: one purchase and one advert.
    isWaiting = false;
    offer();

    EXPECT_EQ(finished, 2);
    EXPECT_EQ(Owned(Premium), cash - 4);
    EXPECT_FALSE(IsOpen("SpeedUpPopup"));
    EXPECT_THAT(RecordedEvents("design", "name"),
                testing::ElementsAre("CV_0", "SpeedUp_Premium_DroneSpeedUp", "SpeedUp_Ad_DroneSpeedUp"));
}

} // namespace
} // namespace underbunk
