/*
 * Tests which ad network is picked under each show_type. A test starts the plugin on a shipped
 * configuration, asks for networks one after another and compares the answers, while reports on
 * earlier picks may steer the later ones.
 */
#include "services/plover/PloverFixture.h"

#include <algorithm>

namespace underbunk {
namespace {

class Mediation : public PloverFixture {
protected:
    /// In the order of weight: A, then B and C alike.
    static RemoteConfig ThreeNetworks(const std::string& showType) {
        return RemoteConfig()
            .Network("B", "video")
            .Network("A", "video", "3")
            .Network("C", "video")
            .Meta("show_type", showType);
    }

    /// One pick for each mark, reported as a success ('+'), a failure ('-') or not at all.
    static std::string Picks(std::string_view reports) {
        // Each report is made before the next pick, so it can affect it. One-letter network names
        // keep the picks aligned with the marks.
        std::string picks;
        for (const char report : reports) {
            const std::string name = Plover::NextAdNetworkForType("video").NetworkName;
            if (report == '+') Plover::ReportAdNetworkSuccess("video", name);
            if (report == '-') Plover::ReportAdNetworkFail("video", name);
            picks += name;
        }
        return picks;
    }
};

TEST_F(Mediation, EachBehaviourKeepsItsOrder) {
    struct Case {
        RemoteConfig config;
        std::string reports;
        std::string picks;
    };
    // Type 1 goes round by weight and ignores reports. Type 2 repeats a network as often as its
    // entry says, once by default: C C B A, then C again. A failure ends its turn early, and 0 or
    // less leaves it out. Type 3 stays on a network until it fails, then moves from C to B to A
    // and round again, while a success returns to C.
    const std::vector<Case> cases{
        {ThreeNetworks("1"), "+-.-+", "ABCAB"},
        {ThreeNetworks("2").Meta("C", "2"), "++++++", "CCBACC"},
        {ThreeNetworks("2").Meta("C", "3").Meta("B", "0"), "-...", "CACC"},
        {ThreeNetworks("2").Meta("C", "0").Meta("B", "-1"), "...", "AAA"},
        {ThreeNetworks("3"), ".-.--.-+.", "CCBBACCBC"},
    };
    for (const Case& each : cases) {
        StartShipped(each.config);
        EXPECT_EQ(Picks(each.reports), each.picks) << each.config.Text();
    }
}

TEST_F(Mediation, AnyOtherBehaviourDrawsByWeight) {
    StartShipped(ThreeNetworks("7").Network("D", "video", "0"));

    const std::string picks = Picks(std::string(2000, '.'));

    // A has 3 of the total weight of 5, so 2000 draws give about 1200. The standard deviation is
    // about 22, so chance alone will hardly exceed 100.
    EXPECT_NEAR(static_cast<double>(std::ranges::count(picks, 'A')), 1200, 100);
    EXPECT_EQ(std::ranges::count(picks, 'D'), 0);
}

TEST_F(Mediation, AGroupWithNothingToGiveFailsItsPick) {
    // A group can be empty-handed in two ways: every network has a count of 0, or the only one has
    // a weight of 0.
    for (const RemoteConfig& config : {ThreeNetworks("2").Meta("A", "0").Meta("B", "0").Meta("C", "0"),
                                       RemoteConfig(RemoteConfig().Network("A", "video", "0"))}) {
        StartShipped(config);
        EXPECT_EQ(Plover::NextAdNetworkForType("video"), SupportedAdsNetwork());
        EXPECT_EQ(log.TakeErrors("couldn't find ad type by id."), 1);
    }
}

// Three entries name two networks, since B serves two types but is listed once.
TEST_F(Mediation, GroupsByTypeAndListsEachNetworkOnce) {
    StartShipped(RemoteConfig()
                     .Network(RemoteConfig::ServiceName, "interstitial")
                     .Network("B", "interstitial")
                     .Network("B", "video"));

    EXPECT_THAT(Plover::SupportedAdsTypes(),
                testing::ElementsAre(SupportedAdsType{1, "interstitial"}, SupportedAdsType{2, "video"}));
    EXPECT_EQ(Plover::SupportedAdsNetworks().size(), 2U);
    EXPECT_EQ(Plover::NextAdNetworkForType("banner"), SupportedAdsNetwork());
    EXPECT_EQ(log.TakeErrors("couldn't find ad type by name: banner"), 1);
}

} // namespace
} // namespace underbunk
