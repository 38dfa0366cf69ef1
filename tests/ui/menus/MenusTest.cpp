/*
 * Works the menus as a player would, by taps and the escape key, and checks which window is open
 * and whether the player has his controls back. Taps go through Click, which waits out the
 * window's animation, while a few tests press keys without waiting in order to catch a window
 * halfway. Settings and the new game are checked again after a restart, as that shows what was
 * really saved. The remaining tests cover when the escape key must do nothing.
 */
#include "core/audio/AudioManager.h"
#include "core/localization/LocalizationSystem.h"
#include "engine/gui/pointers/PointerDispatcher.h"
#include "engine/gui/text/Label.h"
#include "engine/scene/Scenes.h"
#include "player/PlayerManager.h"
#include "player/body/PaperObject.h"
#include "player/body/PlayerObject.h"
#include "player/input/PlayerInputSystem.h"
#include "player/ports/Screens.h"
#include "support/GameTest.h"
#include "support/InterfaceFaults.h"
#include "ui/UIManager.h"
#include "world/tutorial/TutorialManager.h"

namespace underbunk {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

class Menus : public GameTest {
protected:
    void Click(std::string_view button) {
        game.Tap(button);
        // Gives a window time to finish opening or closing, so that the next button can be
        // reached.
        game.RunFor(0.5s);
    }

    static std::string TextOf(std::string_view path) { return Scenes::Find(path)->GetComponent<Label>()->Text(); }
    static bool HasControls() { return PlayerInputSystem::Instance()->AreInputsEnabled(); }

    // Checks whatever is on the screen at the call, so the window in question must be open
    // already. It leaves the last language of the list in force, which does no harm to later taps,
    // as buttons are found by node name and not by caption.
    static void ExpectToFitInEveryLanguage() {
        for (const SystemLanguage language : LocalizationSystem::Instance()->AvaliableLanguages()) {
            LocalizationSystem::Instance()->InitializeLocalization(language);
            EXPECT_THAT(InterfaceFaults(), IsEmpty()) << EnumName(language);
        }
    }
};

TEST_F(Menus, SettingsHoldAtOnceAndAfterARestart) {
    game.Start(Save::AfterTutorial().With("CURRENT_QUALITY_SETTINGS", 0));
    Click("SettingsButton");
    EXPECT_FALSE(HasControls());
    Click("MusicToggle");
    // The choices wrap around: one step back from 0 gives the last, "Ultra", and one step forward
    // returns to 0. That one reads "Niedrig" as soon as the language has changed, without the
    // panel being opened anew.
    Click("Quality/Previous");
    EXPECT_EQ(TextOf("Quality/Choice"), "Ultra");
    Click("Quality/Next");
    Click("Language/Next");
    EXPECT_EQ(TextOf("Quality/Choice"), "Niedrig");
    Click("SensitivitySlider");
    Click("SettingsPanel/CloseButton");
    EXPECT_TRUE(HasControls());

    game.Restart();

    EXPECT_FALSE(AudioManager::Instance()->IsMusicEnabled());
    EXPECT_EQ(LocalizationSystem::Instance()->CurrentLanguage(), SystemLanguage::German);
    // The tap on the slider chose a value by its position on the screen, hence the tolerance.
    EXPECT_NEAR(PlayerInputSystem::Instance()->RotationInputSensitivity(), 30, 0.1f);
    Click("SettingsButton");
    ExpectToFitInEveryLanguage();
}

TEST_F(Menus, SettingsClosedWhileOpeningStayClosed) {
    game.Start();
    game.PressKey("escape");
    // The second key press falls into the opening animation. The long wait after it shows that the
    // interrupted opening does not finish later and bring the panel back.
    game.RunFor(0.1s);
    game.PressKey("escape");
    game.RunFor(1s);

    EXPECT_FALSE(Scenes::Find("SettingsPanel")->IsActiveSelf());
    EXPECT_TRUE(HasControls());
}

TEST_F(Menus, TheEscapeKeyOpensNothingUnseenAndBreaksNothingAtTheEnding) {
    game.Start(Save::AfterTutorial());
    // While the main canvas is hidden the key must not open a panel that nobody sees. The check
    // comes after the canvas is back, when such a panel would appear.
    UIManager::Instance()->HandleMainCanvas(false);
    game.PressKey("escape");
    UIManager::Instance()->HandleMainCanvas(true);
    EXPECT_FALSE(Scenes::Find("SettingsPanel")->IsActiveSelf());

    FindScreen<IEndGameScreen>()->EnableEndGameScreen();
    game.PressKey("escape");
    game.RunFor(0.5s);
    Click("Language/Next");
    Click("SettingsPanel/CloseButton");
    Click("ContinueButton");
    game.RunUntilLoaded();

    EXPECT_TRUE(HasControls());
    // Using a fixture proves that the controls really work after the ending, beyond the flag that
    // says so.
    player.Use("Carpet", InteractionActionType::RollCarpet);
}

TEST_F(Menus, TheEscapeKeyOpensNoSettingsOverAnotherWindow) {
    game.Start(Save::AfterTutorial());
    const std::vector<std::pair<std::string, InteractionActionType>> windows{{"Mirror", InteractionActionType::Use},
                                                                             {"Letter", InteractionActionType::Read}};
    for (const auto& [fixture, action] : windows) {
        player.Use(fixture, action);
        game.RunFor(0.3s);
        game.PressKey("escape");
        game.RunFor(0.5s);
        EXPECT_FALSE(Scenes::Find("SettingsPanel")->IsActiveSelf()) << fixture;
        // Neither key press may close the fixture's window or hand back the controls behind it;
        // that is left to its own button.
        game.PressKey("escape");
        EXPECT_FALSE(HasControls()) << fixture << "'s window is still open";
        Click("OkButton");
        EXPECT_TRUE(HasControls());
    }
}

TEST_F(Menus, TheEscapeKeyWaitsForThePaperToBeThrown) {
    game.Start(Save::AfterTutorial());
    Player().GetPaperObject()->PlayPaperAnimation(nullptr, Player().Position() + Vec3(0, 0, 1), 2);
    game.PressKey("escape");
    game.RunFor(0.3s);
    EXPECT_FALSE(Scenes::Find("SettingsPanel")->IsActiveSelf());

    // The throw was given a length of 2, so after three more seconds it is over. The same key must
    // then work again, at once and without another frame.
    game.RunFor(3s);
    ASSERT_TRUE(HasControls());
    game.PressKey("escape");
    EXPECT_TRUE(Scenes::Find("SettingsPanel")->IsActiveSelf());
}

TEST_F(Menus, TheEscapeKeyLeavesTheConsentQuestionOnTop) {
    game.ForgetConsent();
    game.Start();
    // Remembers what a touch in the middle of the screen hits while the question is open. If the
    // settings came to lie above it, the same point would hit another node.
    const Ref<Node> overlay = PointerDispatcher::NodeAt({640, 360});

    game.PressKey("escape");
    game.RunFor(0.5s);

    EXPECT_FALSE(Driver::CanTouch("SettingsPanel/CloseButton"));
    EXPECT_EQ(PointerDispatcher::NodeAt({640, 360}), overlay);
}

TEST_F(Menus, ANewGameAsksFirstAndTheOldOneNeverComesBack) {
    game.Start(Save::AfterTutorial());
    Click("SettingsButton");
    Click("NewGameButton");
    ExpectToFitInEveryLanguage();
    Click("KeepPlayingButton");
    EXPECT_TRUE(TutorialManager::Instance()->IsTutorialFinished());

    Click("NewGameButton");
    // These rolls are earned while the question is open, after the old game was last left alone.
    // If the old state were written once more during the change, they would turn up after the
    // restart below, where 0 is expected.
    PlayerManager::Instance()->AddPlayerCurrency(PlayerCurrencyType::ToiletPaper, 9);
    Click("StartOverButton");
    game.RunUntilLoaded();
    EXPECT_TRUE(HasControls());
    game.Restart();

    EXPECT_EQ(TutorialManager::Instance()->GetCurrentObjectiveId(), 0);
    EXPECT_EQ(PlayerManager::Instance()->GetPlayerCurrencyValue(PlayerCurrencyType::ToiletPaper), 0);
}

TEST_F(Menus, TheMirrorAddsUpWhatThePlayerOwns) {
    game.Start(Save::AfterTutorial().With("PLAYER_CELL_UPGRADE_LEVEL", 2).With("ENERGY_VALUE", 7.0f));
    player.Use("Mirror", InteractionActionType::Use);
    game.RunFor(0.3s);

    EXPECT_THAT(TextOf("Respect/RowName"), HasSubstr(": 6"));
    EXPECT_THAT(TextOf("CurrentEnergy/RowName"), HasSubstr(": 7"));
    EXPECT_THAT(InterfaceFaults(), IsEmpty());
    EXPECT_FALSE(HasControls());
    Click("OkButton");
    EXPECT_TRUE(HasControls());
}

} // namespace
} // namespace underbunk
