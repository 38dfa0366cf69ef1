/*
 * Follows texts from CSV through the language table to Localized(), including the choice of
 * language and its place in the save. The Localization tests run on a small table that the fixture
 * writes before the game starts, while ShippedTexts checks the game's real table. The splitter is
 * also called directly, without a game.
 */
#include "core/localization/Csv.h"
#include "core/localization/LocalizationDataSO.h"
#include "core/localization/LocalizationSystem.h"
#include "engine/gui/text/RichText.h"
#include "engine/io/Content.h"
#include "support/FrameworkTest.h"
#include "support/Listener.h"

#include <algorithm>
#include <set>

namespace underbunk {
namespace {

using enum SystemLanguage;
using ShippedTexts = GameTest;

class Localization : public FrameworkTest {
protected:
    Localization() {
        // The table gathers the edge cases: a column headed by number, a second row that is not
        // imported, a blank line, a quoted comma, a repeated key, empty cells and mixed line ends.
        game.WriteContent("texts/Texts.csv", "Key,English,German,14\r\n"
                                             "note,not,imported,either\r\n\r\n"
                                             "hello,\"Hello, you<br>there\",Hallo,Salut\r\n"
                                             "hello,Later,Later,Later\n"
                                             "short,Short,,\n");
    }

    static LocalizationSystem& Texts() { return *LocalizationSystem::Instance(); }
};

TEST(CsvSplitting, KeepsQuotedCommasAndDropsAnEmptyLastField) {
    // In the second row the spaces around x go, the empty middle field stays, doubled quotes stay
    // doubled and the trailing comma adds no field. Rows may be shorter than the first one, but a
    // longer one throws, as the next check shows.
    EXPECT_THAT(SplitCsv("a,b,c,d\n x ,,\"1, \"\"2\"\"\",\n\""),
                testing::ElementsAre(CsvRow{"a", "b", "c", "d"}, CsvRow{"x", "", "1, \"\"2\"\""}, CsvRow{""}));
    EXPECT_THROW(SplitCsv("a,b\nx,y,z"), std::invalid_argument);
    EXPECT_THROW(LocalizationDataSO().LoadLocalization("Key,english\nnote\nk,v"), std::invalid_argument);
}

TEST_F(Localization, GivesTheFirstTextOfAKeyOrElseTheKey) {
    game.Start();
    EXPECT_EQ(Localized("hello"), "Hello, you<br>there");
    const auto shown = ParseRichText(Localized("hello"));
    EXPECT_EQ(std::ranges::count(shown, U'\n', &TextSymbol::character), 1) << "a label breaks the line there";
    EXPECT_EQ(Localized("note"), "note");
    EXPECT_TRUE(Texts().Is12HourClockTime());

    Texts().InitializeLocalization(German);
    // German has an empty cell for this key, which counts as a text. The French cell is the empty
    // last field that the splitter drops, so French falls back to the key and logs the second
    // complaint, after the one for "note".
    EXPECT_EQ(Localized("short"), "");
    EXPECT_FALSE(Texts().Is12HourClockTime());
    Texts().InitializeLocalization(French);
    EXPECT_EQ(Localized("short"), "short");
    EXPECT_EQ(log.Count("DOES NOT EXISTS!"), 2);
}

TEST_F(Localization, LanguagesGoRoundAndTheChoiceIsKept) {
    game.device->language = "de";
    game.Start();
    const Listener<SystemLanguage> changes(LocalizationSystem::e_OnLanguageChanged);
    // From German, two steps forward give French and then wrap round to English, and one step back
    // gives French again.
    for (const bool isNext : {true, true, false}) Texts().ChangeLanguage(isNext);
    EXPECT_THAT(changes.heard, testing::ElementsAre(French, English, French));

    game.Restart();
    EXPECT_EQ(Localized("hello"), "Salut");
    EXPECT_EQ(game.NewestSave()["LOCALIZATION_LANGUAGE"], 14);
}

TEST_F(Localization, AnUnknownSavedLanguageGivesTheDevicesAndThenEnglish) {
    // The saved 99 names no language, so the device decides. Japanese is missing from the table
    // and "xx" is no known code, so both end in English.
    for (const auto& [deviceLanguage, expected] : {std::pair{"de", German}, {"ja", English}, {"xx", English}}) {
        game.device->language = deviceLanguage;
        game.Start(Save().With("LOCALIZATION_LANGUAGE", 99));
        EXPECT_EQ(Texts().CurrentLanguage(), expected) << deviceLanguage;
    }
}

TEST_F(ShippedTexts, EveryKeyStandsOnceAndInEveryLanguage) {
    game.Launch();
    const std::vector<CsvRow> rows = SplitCsv(Content::Read("texts/Texts.csv"));
    std::set<std::string> keys;
    for (const CsvRow& row : rows) {
        EXPECT_TRUE(keys.insert(row.front()).second) << row.front();
        // The size check is needed because the splitter accepts short rows, so a missing last
        // translation would otherwise pass unnoticed.
        EXPECT_THAT(row, testing::AllOf(testing::SizeIs(rows.front().size()), testing::Not(testing::Contains(""))));
    }
}

} // namespace

} // namespace underbunk
