/*
 * Builds labels from small templates and a text table written by the test, and checks which text
 * they take and when. The content has to be written before Launch, and the texts are ready once
 * RunUntilLoaded returns.
 */
#include "core/localization/LocalizationSystem.h"
#include "engine/gui/text/Label.h"
#include "support/GameTest.h"

namespace underbunk {
namespace {

using LocalizedText = GameTest;

TEST_F(LocalizedText, KeepsItsOwnTextUntilTheTextsStartAndThenFollowsTheLanguage) {
    game.WriteContent("Sign.json", R"({"name": "Sign", "components": {
        "Label": {"text": "?"}, "LocalizedTextUI": {"localizationKey": "action_take"}}})");
    game.WriteContent("texts/Texts.csv", "Key,English,German\n,English,Deutsch\naction_take,Take,Nehmen\n");
    game.Launch();
    game.RunFrames(1);
    // Made after the launch but before the texts are loaded, so the label must keep its "?" and
    // catch up later by itself. The same label is read throughout; it is never built again.
    const Ref<Label> label = Template("Sign.json").Instantiate().GetComponent<Label>();
    EXPECT_EQ(label->Text(), "?");

    game.RunUntilLoaded();
    EXPECT_EQ(label->Text(), "Take");

    LocalizationSystem::Instance()->InitializeLocalization(SystemLanguage::German);
    EXPECT_EQ(label->Text(), "Nehmen");
}

TEST_F(LocalizedText, NamesTheKeysOnlyWhereThereAreKeys) {
    game.WriteContent("Hint.json", R"({"name": "Hint", "components": {"Label": {}, "LocalizedTextUI": {
        "localizationKey": "hint", "keyboardLocalizationKey": "hint_keys"}}})");
    game.WriteContent("texts/Texts.csv", "Key,English\n,English\nhint,Drag\nhint_keys,Drag or press W\n");
    game.Launch();
    game.RunUntilLoaded();
    EXPECT_EQ(Template("Hint.json").Instantiate().GetComponent<Label>()->Text(), "Drag or press W");

    // A second label is built after the switch, as the choice between the two keys is checked for
    // new labels, not for one already standing.
    game.device->hasTouchScreen = true;
    EXPECT_EQ(Template("Hint.json").Instantiate().GetComponent<Label>()->Text(), "Drag");
}

} // namespace
} // namespace underbunk
