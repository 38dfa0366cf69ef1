/*
 * Tests how adverts are chosen, timed and reported through PloverAdsManager. A test starts with a
 * remote configuration that names the networks, asks for an advert and lets it run out. The return
 * value tells whether the request was taken up, and the two callbacks write into a shared string
 * how it ended. Since that string is emptied at each reading, a reading covers only what happened
 * since the last one.
 */
#include "services/plover/PloverFixture.h"
#include "services/plover/ads/AdsNetworkApplovinMaxSdk.h"
#include "services/plover/ads/AdsNetworkVantor.h"
#include "services/plover/ads/PloverAdsManager.h"

namespace underbunk {
namespace {

class AdFront : public PloverFixture {
protected:
    // Offers both kinds of advert through the same network, so no other can step in for it.
    static RemoteConfig Only(const std::string& network) {
        return RemoteConfig().Network(network, "interstitial").Network(network, "video").Meta("show_type", "1");
    }

    void Start(const RemoteConfig& config) {
        StartShipped(config);
        // Ties the network names used in the configuration to their adapters; a name without an
        // adapter can't be shown, as GivesUpAfterTenTries checks.
        PloverAdsManager::SetIdForAd(RemoteConfig::ServiceName, typeid(AdsNetworkVantor));
        PloverAdsManager::SetIdForAd(RemoteConfig::MediationName, typeid(AdsNetworkApplovinMaxSdk));
    }

    bool ShowVideo() { return PloverAdsManager::ShowRewardedVideo(_onCompleted, _onFailed); }
    bool ShowInterstitial() { return PloverAdsManager::ShowInterstitial(_onCompleted, _onFailed, "menu"); }

    /// Lets the advert end and the next one load, and says which callbacks ran.
    std::string Outcome() {
        // Six seconds outlast the five of an advert. A callback that ran twice would show as
        // "completedcompleted" and fail the comparison.
        RunFor(6s);
        return std::exchange(_outcome, "");
    }

    void Skip() {
        // The advert runs for two seconds before its skip button is tapped.
        RunFor(2s);
        Tap("SkipButton");
    }

private:
    std::string _outcome;
    AdCallback _onCompleted = [this] { _outcome += "completed"; };
    AdCallback _onFailed = [this] { _outcome += "failed"; };
};

TEST_F(AdFront, EachNetworkEndsEachAdvertInOneCallback) {
    for (const std::string network : {RemoteConfig::ServiceName, RemoteConfig::MediationName}) {
        SCOPED_TRACE(network);
        Start(Only(network).Meta("interstitial_first_boot", "0").Meta("interstitial_delay", "0"));

        ASSERT_TRUE(ShowVideo());
        EXPECT_EQ(Outcome(), "completed");
        ASSERT_TRUE(ShowVideo());
        Skip();
        // The networks differ here: a skipped video still counts as completed with one and fails
        // with the other. A skipped interstitial completes with both.
        EXPECT_EQ(Outcome(), network == RemoteConfig::ServiceName ? "completed" : "failed") << "a skipped video";
        ASSERT_TRUE(ShowInterstitial());
        Skip();
        EXPECT_EQ(Outcome(), "completed");

        Settings::Overlay({{"kit_faults", {"AdServiceShow", "MediationShow"}}});
        // The request is still accepted with the fault in place; the failure arrives only through
        // the callback.
        ASSERT_TRUE(ShowVideo());
        EXPECT_EQ(Outcome(), "failed");
        ASSERT_TRUE(ShowInterstitial());
        EXPECT_EQ(Outcome(), "failed");
        log.TakeErrors("Couldn't display");
        EXPECT_TRUE(PloverAdsManager::HasRewardedVideo());
    }
}

TEST_F(AdFront, ANetworkWithNothingLoadedGivesWayToTheNext) {
    // The second network is given by the full name of a type instead of an id that Start has
    // registered, and still has to be found.
    Start(Only(RemoteConfig::ServiceName).Network("plover.Ads.Networks.AdsNetworkApplovinMaxSdk", "video"));
    Settings::Overlay({{"kit_faults", {"AdServiceLoad"}}});

    for (int advert = 0; advert < 3; ++advert) {
        ASSERT_TRUE(ShowVideo());
        EXPECT_EQ(Outcome(), "completed");
    }

    // Three videos but one error: the empty network must not be reported anew for every advert.
    EXPECT_EQ(log.TakeErrors("Cant show vantor_ads, implementation found: True"), 1);
}

TEST_F(AdFront, GivesUpAfterTenTries) {
    Start(Only("stranger"));

    EXPECT_FALSE(ShowVideo());

    // A single request makes all ten tries, and the caller still hears of one failure only.
    EXPECT_EQ(log.TakeErrors("Cant show stranger, implementation found: False"), 10);
    EXPECT_EQ(Outcome(), "failed");
}

TEST_F(AdFront, ATypeThatIsNotConfiguredIsRefused) {
    Start(RemoteConfig());

    EXPECT_FALSE(ShowInterstitial());
    EXPECT_EQ(Outcome(), "failed");
    EXPECT_FALSE(ShowVideo());
    // A refused video runs no callback at all, unlike a refused interstitial, so its caller has to
    // look at the return value.
    EXPECT_EQ(Outcome(), "");
    EXPECT_EQ(log.TakeErrors(" is not enabled for this application!"), 2);
}

TEST_F(AdFront, EachLocationKeepsItsOwnTimer) {
    Start(Only(RemoteConfig::ServiceName).Meta("interstitial_delay", "90").Meta("interstitial_shop_delay", "-1"));
    EXPECT_EQ(PloverAdsManager::GetInterstitialTimeLeftToShow("menu"), -1);

    // The first interstitial is held back on its own terms: it is refused at 58 seconds and ready
    // at 60, well before the delay of 90.
    RunFor(58s);
    EXPECT_FALSE(PloverAdsManager::HasInterstitial("menu"));
    RunFor(2s);
    ASSERT_TRUE(ShowInterstitial());
    EXPECT_NEAR(PloverAdsManager::GetInterstitialTimeLeftToShow("menu"), 90, 0.01);

    // 94 seconds less 5 make 89, just short of the delay of 90; two more make 91.
    RunFor(94s); // The five seconds of the advert are no game time.
    EXPECT_FALSE(PloverAdsManager::CanShowInterstitial("menu"));
    RunFor(2s);
    EXPECT_TRUE(PloverAdsManager::HasInterstitial("menu"));
    // A delay of -1 keeps this location closed, however long the game has run.
    EXPECT_FALSE(PloverAdsManager::CanShowInterstitial("shop"));
}

TEST_F(AdFront, WithoutAConfigurationAnyAdapterServes) {
    Start(RemoteConfig().With("config_ts", ""));
    EXPECT_EQ(log.TakeErrors("plover</color>: "), 3);
    RunFor(60s);

    ASSERT_TRUE(ShowInterstitial());
    EXPECT_EQ(Outcome(), "completed");
    // Another location is refused right after the one for "menu", while a rewarded video is still
    // served.
    EXPECT_FALSE(PloverAdsManager::CanShowInterstitial("gameover"));
    ASSERT_TRUE(ShowVideo());
    EXPECT_EQ(Outcome(), "completed");
}

TEST_F(AdFront, ABannerComesAndGoes) {
    Start(RemoteConfig());

    PloverAdsManager::ShowBanner();
    EXPECT_TRUE(Scenes::Find("AdvertBanner")->IsActiveInHierarchy());
    PloverAdsManager::HideBanner();
    // Hiding takes effect in the next frame, so the banner can't be looked for straight away.
    RunFrames(1);
    EXPECT_FALSE(Scenes::Find("AdvertBanner"));
}

} // namespace
} // namespace underbunk
