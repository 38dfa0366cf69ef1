/*
 * Drives a running game through its managers and reads the result back from the scene nodes of the
 * head-up display. A test changes the state, lets game time pass so that tweens and per-frame
 * updates can act, and then compares texts, colours, scales and screen areas. The fixture starts
 * the game before the test body runs, and a test that needs its own save or a fresh state starts
 * it again. Some tests step through the available languages, because the length of a text decides
 * whether it overflows its panel or runs into its neighbours.
 */
#include "core/localization/LocalizationSystem.h"
#include "core/ports/IToast.h"
#include "core/ports/Tutorial.h"
#include "core/time/GameTimeManager.h"
#include "engine/gui/canvas/CanvasGroup.h"
#include "engine/gui/graphics/Image.h"
#include "engine/gui/layout/Layout.h"
#include "player/energy/EnergyHandler.h"
#include "player/ports/Screens.h"
#include "support/InterfaceFaults.h"
#include "support/PlayerTest.h"
#include "ui/UIManager.h"
#include "ui/guard/GuardBribeScreenUI.h"
#include "ui/hud/TopUi.h"
#include "world/environment/EnvironmentManager.h"

namespace underbunk {
namespace {

class HeadsUpDisplay : public PlayerTest {
protected:
    HeadsUpDisplay() { Start(); }

    static Color ColorOf(std::string_view path) { return NodeAt(path).GetComponent<Label>()->GetColor(); }
    static float ToastAlpha() { return NodeAt("ToastPanel").GetComponent<CanvasGroup>()->Alpha(); }
};

TEST_F(HeadsUpDisplay, ChangesFlyOutOfTheirCounterWhichThenComesToRest) {
    // The second change comes 0.1 s after the first, while that one is still flying. The flying
    // text must then read "-25", the latest change, and not the sum of -20. The counter's 30 is 50
    // + 5 - 25.
    Manager().AddPlayerCurrency(PlayerCurrencyType::Premium, 5);
    game.RunFor(0.1s);
    Manager().RemovePlayerCurrency(PlayerCurrencyType::Premium, 25);
    game.RunFor(0.3s);

    EXPECT_EQ(TextOf("TopUi/Cash/Value"), "30");
    EXPECT_EQ(TextOf("TopUi/Cash/Change"), "-25");
    EXPECT_EQ(ColorOf("TopUi/Cash/Change"), Colors::Red);
    EXPECT_EQ(NodeAt("TopUi/Cash/Change").LocalScale(), Vec3(1));

    // 0.7 s after the loss the change has shrunk to nothing, and the counter must have returned to
    // its own size and to white.
    game.RunFor(0.4s);
    EXPECT_EQ(NodeAt("TopUi/Cash/Change").LocalScale(), Vec3(0));
    EXPECT_EQ(NodeAt("TopUi/Cash/Value").LocalScale(), Vec3(1));
    EXPECT_EQ(ColorOf("TopUi/Cash/Value").ToHex(), "FFFFFF");
}

TEST_F(HeadsUpDisplay, FullPocketsShowUntilThereIsABiggerBag) {
    // Fills the pockets whatever their size: the loop ends because TryAddOreToInventory returns
    // false once no slot is left.
    while (Inventory().TryAddOreToInventory(1)) {
    }
    game.RunFor(0.3s);
    EXPECT_EQ(ColorOf("TopUi/Finds/Value"), Colors::Red);
    EXPECT_TRUE(NodeAt("FullBadge").IsActiveSelf());
    EXPECT_THAT(InterfaceFaults(), testing::IsEmpty());

    // Level 0 is already a bought upgrade: the same five finds now stand against ten slots. No
    // frame runs before the checks, so the counter and the badge must follow at once.
    Upgrade(UpgradeType::SlotsUpgrade).ChangeUpgradeLevel(0, true);
    EXPECT_EQ(TextOf("TopUi/Finds/Value"), "5/10");
    EXPECT_FALSE(NodeAt("FullBadge").IsActiveSelf());
}

TEST_F(HeadsUpDisplay, ShowsTheDayTheTimeAndUndergroundTheDepth) {
    GameTimeManager::Instance()->HandleNextDay(true);
    // 43199 is one second short of noon (12 * 3600 = 43200), so a clock that rounded up would read
    // 12:00 instead of 11:59.
    GameTimeManager::Instance()->SetCurrentTime(43199);
    GameTimeManager::Instance()->HandleTimeBlock(true);
    LocalizationSystem::Instance()->InitializeLocalization(SystemLanguage::German);
    game.RunFrames(1);
    EXPECT_EQ(TextOf("TopUi/Day"), "Tag 2");
    EXPECT_EQ(TextOf("TopUi/Clock/Value"), "11:59");
    EXPECT_FALSE(NodeAt("TopUi/Depth").IsActiveSelf());

    // The depth shown lies one metre below the node's own y: -12.25 - 1 = -13.25, cut to -13.2.
    Player().GetNode().SetPosition({0, -12.25f, 8});
    NodeAt("TopUi").GetComponent<TopUi>()->UpdateDepthText();
    EXPECT_TRUE(NodeAt("TopUi/Depth").IsActiveSelf());
    EXPECT_EQ(TextOf("TopUi/Depth/Value"), "-13.2m");

    // 0.97 - 1 = -0.03 vanishes at one decimal but still counts as underground. The text must be a
    // plain "0m", with neither a minus sign nor a decimal.
    Player().GetNode().SetPosition({0, 0.97f, 8});
    NodeAt("TopUi").GetComponent<TopUi>()->UpdateDepthText();
    EXPECT_TRUE(NodeAt("TopUi/Depth").IsActiveSelf()) << "a hair below the floor is below it";
    EXPECT_EQ(TextOf("TopUi/Depth/Value"), "0m");
}

TEST_F(HeadsUpDisplay, WarnsOfTheGuardInHisLastSecondsAndOfAnOpenHole) {
    Prison().UpdateGuardTimeout(16);
    // Half a second after the countdown is set to 16 the warning is still hidden, and one second
    // later it has its full size, so the limit is crossed within that second.
    game.RunFor(0.5s);
    EXPECT_EQ(NodeAt("GuardWarning").LocalScale(), Vec3(0));

    game.RunFor(1s);
    EXPECT_EQ(NodeAt("GuardWarning").LocalScale(), Vec3(1));
    EXPECT_EQ(TextOf("GuardWarningText"), "The guard is coming! Be in your cell, past the door!");

    player.Use("Carpet", InteractionActionType::RollCarpet);
    EXPECT_EQ(TextOf("GuardWarningText"), "The guard is coming! Hide the hole!");
    game.RunFor(0.5s); // The rolled carpet's new buttons slide in.
    EXPECT_THAT(InterfaceFaults(), testing::IsEmpty());
}

TEST_F(HeadsUpDisplay, TheWarningGoesAtNightfall) {
    // Dinner sets the countdown anew, so it is got over with first.
    GameTimeManager::Instance()->SetCurrentTime(21 * 3600);
    game.RunFor(0.5s);
    // 14 is low enough to bring the warning up. It has to be seen first, or its absence after
    // 23:00 would prove nothing.
    Prison().UpdateGuardTimeout(14);
    game.RunFor(0.5s);
    ASSERT_EQ(NodeAt("GuardWarning").LocalScale(), Vec3(1));

    GameTimeManager::Instance()->SetCurrentTime(23 * 3600);
    game.RunFor(0.5s);

    ASSERT_TRUE(IsNight());
    EXPECT_EQ(NodeAt("GuardWarning").LocalScale(), Vec3(0));
}

TEST_F(HeadsUpDisplay, TheLongestNoticesShowTogetherWithoutCoveringEachOtherOrTheCrosshair) {
    const std::vector<std::string> parts{"TaskPanel",   "ToastPanel", "GuardWarning", "GuardTimeout",
                                         "TopUi/Finds", "Clock",      "Crosshair",    "Stick"};
    game.Start(Save().With("TUT_STATE", static_cast<int>(TutorialStep::Escape)));
    Prison().UpdateGuardTimeout(14);

    for (const SystemLanguage language : LocalizationSystem::Instance()->AvaliableLanguages()) {
        LocalizationSystem::Instance()->InitializeLocalization(language);
        ShowToast("ui_dinner_time");
        game.RunFor(1s);

        EXPECT_THAT(InterfaceFaults(), testing::IsEmpty());
        for (auto part = parts.begin(); part != parts.end(); ++part) {
            const Area area = Layout::ScreenArea(NodeAt(*part));
            // An empty area intersects nothing and would pass the comparison below, so each part
            // must really take up room on the screen.
            ASSERT_FALSE(area.IsEmpty()) << *part;
            // Stops short of the current part, so that each pair is compared once and no part with
            // itself: eight parts give 28 pairs.
            for (auto other = parts.begin(); other != part; ++other) {
                EXPECT_TRUE(area.Intersection(Layout::ScreenArea(NodeAt(*other))).IsEmpty()) << *part << ", " << *other;
            }
        }
    }
}

TEST_F(HeadsUpDisplay, AWindowThatOpensTakesAwayTheMessageThatWouldLieOverItsTitle) {
    // A find's message and the energy popup came together as the energy ran out, the one over the other.
    const std::vector<std::pair<std::string, std::function<void()>>> windows{
        {"energy", [] { FindScreen<IOutOfEnergyScreen>()->ShowOutOfEnergyPopup(); }},
        {"bribe",
         [] { UIManager::Instance()->GetUiElementFromMainCanvasOfType<GuardBribeScreenUI>()->ShowBribeScreen({}); }},
        {"settings", [this] { game.Tap("SettingsButton"); }},
    };
    for (const auto& [window, open] : windows) {
        ShowToast("ui_dinner_time");
        game.RunFor(0.5s);
        ASSERT_EQ(ToastAlpha(), 1) << window;
        open();
        game.RunFor(0.2s);
        EXPECT_EQ(ToastAlpha(), 0) << window;
        // A fresh start clears away the window just opened, which would otherwise lie over the
        // next round's toast.
        Start();
    }
    ShowToast("ui_dinner_time");
    game.RunFor(0.5s);
    EXPECT_EQ(ToastAlpha(), 1) << "nothing opened";
}

TEST_F(HeadsUpDisplay, EveryToastFitsItsPanelInEveryLanguage) {
    // The list is kept by hand: a toast whose key is not entered here is not measured in any
    // language.
    const std::vector<std::string_view> toasts{"ui_cant_dig_no_energy",
                                               "ui_cant_do_it_now",
                                               "ui_cant_unroll_carpet_when_in_hole",
                                               "ui_dig_out_of_reach",
                                               "ui_dinner_time",
                                               "ui_energy_full",
                                               "ui_foundations",
                                               "ui_ground_too_hard",
                                               "ui_i_have_to_unearth_lid_first",
                                               "ui_insufficient_funds",
                                               "ui_inventory_full",
                                               "ui_letter_info",
                                               "ui_put_aside_tool_first",
                                               "ui_roll_call_soon",
                                               "ui_rope_blocked",
                                               "ui_rope_blocked_floor",
                                               "ui_toilet_clogged",
                                               "ui_too_big_dirt_pile_warning",
                                               "ui_unclog_toilet_first",
                                               "ui_walk_blocked",
                                               "ui_warehouse_key_needed",
                                               "ui_was_used_today",
                                               "ui_you_cant_call_guard_at_night",
                                               "ui_you_cant_sleep_during_day",
                                               "ui_you_have_to_be_deeper",
                                               "ui_you_need_stool_to_break_tile",
                                               "ui_your_hands_are_busy"};
    game.Start();
    for (const SystemLanguage language : LocalizationSystem::Instance()->AvaliableLanguages()) {
        LocalizationSystem::Instance()->InitializeLocalization(language);
        for (const std::string_view key : toasts) {
            ShowToast(key);
            game.RunFor(0.5s);
            const Area text = Layout::ScreenArea(NodeAt("ToastText"));
            // The piece of the text that lies inside the panel equals the whole text just when
            // nothing sticks out on any side.
            EXPECT_EQ(text.Intersection(Layout::ScreenArea(NodeAt("ToastPanel"))), text)
                << key << " in " << EnumName(language);
        }
    }
}

TEST_F(HeadsUpDisplay, TheEnergyBarWarnsBelowAFifth) {
    EnergyHandler& energy = *Player().GetEnergyHandler();
    // The order matters, because the badge depends on where the energy comes from. At exactly 0.2
    // it stays off at first, but after 0.15 has switched it on, the same 0.2 leaves it on, and
    // 0.21 is needed to switch it off. The first pair names its type, from which the braces after
    // it take theirs.
    for (const auto& [share, warns] : {std::pair{0.2f, false}, {0.15f, true}, {0.2f, true}, {0.21f, false}}) {
        energy.ForceEnergy(share * energy.GetBaseEnergyValue(false));
        game.RunFor(0.2s);
        EXPECT_FLOAT_EQ(NodeAt("EnergyBar/Fill").GetComponent<Image>()->FillAmount(), share);
        EXPECT_EQ(NodeAt("LowEnergyBadge").IsActiveSelf(), warns) << share;
    }
}

} // namespace
} // namespace underbunk
