/*
 * Drives the consent panels as a player would and checks what is stored, what is recorded and
 * whether the panels come back. The fixture starts the game as on a first run in a given country,
 * after which the tests tap through the age, terms and data panels and compare the three answers
 * that GDPRMain reports. Recorded events show what the analytics were told at each activation. A
 * last test needs no running game and checks the table of translated texts by itself.
 */
#include "engine/gui/canvas/CanvasGroup.h"
#include "engine/gui/controls/Slider.h"
#include "engine/gui/text/Label.h"
#include "engine/io/Content.h"
#include "engine/io/Preferences.h"
#include "services/consent/GDPRLocalizationDataSO.h"
#include "services/consent/GDPRMain.h"
#include "services/support/RecordedEvents.h"
#include "support/EngineTest.h"
#include "support/GameTest.h"
#include "support/InterfaceFaults.h"

namespace underbunk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Consent : public GameTest {
protected:
    // The game is killed before its consent is forgotten, and the country is set before the new
    // start, so the panels open under the new conditions.
    void StartFresh(const std::string& country) {
        game.Kill();
        game.ForgetConsent();
        game.device->country = country;
        game.Start();
    }

    // The half second lets the panels respond before the next tap or check.
    void Press(std::string_view button) {
        game.Tap(button);
        game.RunFor(0.5s);
    }

    void GiveAge(float age) {
        Scenes::Find("AgeSlider")->GetComponent<Slider>()->SetValue(age);
        Press("AgePanel/OkButton");
    }

    // Finds the node even when the panels are closed: they are expected to be inactive then, not
    // destroyed.
    static bool IsAsking() { return Scenes::Find("ConsentPanels")->IsActiveInHierarchy(); }

    // The order is analytics, advertising, age; the ElementsAre checks below rely on it.
    static std::array<bool, 3> Answers() {
        return {GDPRMain::IsAnalyticsConsent(), GDPRMain::IsAdvertisementConsent(),
                GDPRMain::IsPlayerInAppropriateAge()};
    }
};

TEST_F(Consent, IsAskedOnceAndNothingIsMeasuredBefore) {
    StartFresh("US");
    Press("PrivacyLink");
    EXPECT_EQ(game.device->openedUrls.size(), 1U);
    // Opening a link is not consent, so there must be no event file yet.
    EXPECT_FALSE(Files::Disk().Exists(StandIns::EventFilePath()));

    Press("TermsPanel/AcceptButton");
    EXPECT_FALSE(IsAsking());
    EXPECT_THAT(Answers(), ElementsAre(true, true, true));
    EXPECT_EQ(Preferences::GetInt("PLAYER_CV"), 1);

    game.Restart();
    game.RunFor(1s);
    EXPECT_FALSE(IsAsking());
    // One CV_0 over two runs, but two activations: a restart activates the analytics again without
    // repeating the event.
    EXPECT_THAT(RecordedEvents("design", "name"), ElementsAre("CV_0"));
    EXPECT_THAT(RecordedEvents("activate", "tracksForAdvertisers"), ElementsAre(true, true));
}

TEST_F(Consent, TheLinksShowTheShippedPagesOrSayInTheDevicesLanguageThatNoBrowserOpened) {
    StartFresh("US");
    Press("PrivacyLink");
    Press("TermsLink");
    ASSERT_EQ(game.device->openedUrls.size(), 2U);
    for (const std::string& page : game.device->openedUrls) EXPECT_TRUE(Content::Exists(page)) << page;
    EXPECT_THAT(Content::Read(game.device->openedUrls[0]), testing::HasSubstr("events.jsonl"));

    // StartFresh is spelled out here because the screen size and the lack of a browser have to be
    // in place before the start. The country stays "US" from the first half.
    game.Kill();
    game.ForgetConsent();
    game.Resize({844, 390});
    game.device->hasBrowser = false;
    game.Start();
    for (const auto& [language, notice] : std::vector<std::pair<std::string, std::string>>{
             {"de", "Es ließ sich kein Browser öffnen, um diese Seite zu zeigen."},
             {"fr", "Impossible d’ouvrir un navigateur pour afficher cette page."},
             {"es", "No se pudo abrir un navegador para mostrar esta página."},
             {"en", "No browser could be opened to show this page."}}) {
        // The language changes while the game runs, so each press has to look it up again rather
        // than use the one from the start.
        game.device->language = language;
        Press("TermsLink");
        EXPECT_EQ(Scenes::Find("PageNoticeText")->GetComponent<Label>()->Text(), notice);
        EXPECT_EQ(Scenes::Find("PageNoticePanel")->GetComponent<CanvasGroup>()->Alpha(), 1);
        EXPECT_THAT(InterfaceFaults(), IsEmpty()) << language;
    }
}

TEST_F(Consent, TheAgeOfConsentDependsOnTheCountry) {
    game.Start();
    const std::string path = "templates/services/consent/ConsentOverlay.json";
    Json overlay = Content::ReadJson(path);
    // The age panel is answered for the US too, though the other US tests reach the terms without
    // it. The target of 10 does not lower the limits: 15 is still too young in DE and without a
    // country, and 12 in the US.
    overlay["components"]["GDPRMain"]["targetAge"] = 10;
    game.WriteContent(path, ToJsonText(overlay));

    for (const auto& [country, age, isAdult] : std::vector<std::tuple<std::string, float, bool>>{
             {"DE", 15, false}, {"DE", 16, true}, {"", 15, false}, {"US", 12, false}, {"US", 13, true}}) {
        SCOPED_TRACE(country + ToText(age));
        StartFresh(country);
        GiveAge(age);
        EXPECT_EQ(game.CanTouch("ManageDataButton"), isAdult);
        Press("TermsPanel/AcceptButton");
        // For a child all three answers are false even though the terms were accepted.
        EXPECT_THAT(Answers(), testing::Each(isAdult));

        GDPRMain::EnableGdprPanel();
        // Asking for the panel again opens it for an adult only; a child gets no way to change the
        // answers.
        EXPECT_EQ(IsAsking(), isAdult);
    }
}

TEST_F(Consent, CanBeRefusedAndChangedLater) {
    StartFresh("US");
    Press("ManageDataButton");
    Press("Analytics/Toggle");
    Press("ManageDataPanel/AcceptButton");
    EXPECT_THAT(Answers(), ElementsAre(false, true, true));

    game.Restart();
    GDPRMain::EnableGdprPanel();
    Press("Advertising/Toggle");
    // Going back drops the change: advertising was switched off just before, yet it is still true
    // in the final answers.
    Press("ManageDataPanel/BackButton");
    EXPECT_FALSE(IsAsking());

    GDPRMain::EnableGdprPanel();
    Press("Analytics/Toggle");
    // The enter key accepts the panel, just as its button does.
    game.PressKey("enter");
    game.RunFor(1s);
    EXPECT_THAT(Answers(), ElementsAre(true, true, true));
    // One value for the first acceptance, one for the restart and one for the final acceptance.
    // Leaving by the back button adds none.
    EXPECT_THAT(RecordedEvents("activate", "collectsAdvertiserId"), ElementsAre(false, false, true));
}

TEST_F(Consent, EveryPanelFitsInEveryLanguage) {
    for (const char* language : {"en", "de", "fr", "es", "ja"}) {
        SCOPED_TRACE(language);
        game.device->language = language;
        StartFresh("FR");
        // Each panel is checked before the button that leaves it is pressed, so the order of the
        // names follows the path through the panels.
        for (const char* next : {"AgePanel/OkButton", "ManageDataButton", "ManageDataPanel/AcceptButton"}) {
            EXPECT_THAT(InterfaceFaults(), IsEmpty());
            Press(next);
        }
    }
}

using ConsentTexts = EngineTest;

TEST_F(ConsentTexts, FallBackOnEnglishAndCarryTheGamesName) {
    GDPRLocalizationDataSO texts;

    // The table mixes line endings, has an empty line, quotes a text with a comma in it and leaves
    // one German and one French cell empty.
    texts.LoadLocalization("Key,English,German,French\r\n\nhello,\"Hello, {GAME_NAME}\",,Salut\nbye,Bye,Tschüss,\n",
                           "Dig");

    EXPECT_EQ(texts.GetLocalizedString("hello", "French", true), "Salut");
    EXPECT_EQ(texts.GetLocalizedString("hello", "German", true), "Hello, Dig");
    EXPECT_EQ(texts.GetLocalizedString("bye", "French", true), "Bye");
    EXPECT_EQ(texts.GetLocalizedString("other", "French", true), "");
    // The two empty cells account for the two warnings; the unknown key yields an empty text
    // without one.
    EXPECT_EQ(log.Count("USING ENGLISH INSTEAD"), 2);
}

} // namespace
} // namespace underbunk
