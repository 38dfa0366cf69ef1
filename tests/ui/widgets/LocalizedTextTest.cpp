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
    const Ref<Label> label = Template("Sign.json").Instantiate().GetComponent<Label>();
    EXPECT_EQ(label->Text(), "?");

    game.RunUntilLoaded();
    EXPECT_EQ(label->Text(), "Take");

    LocalizationSystem::Instance()->InitializeLocalization(SystemLanguage::German);
    EXPECT_EQ(label->Text(), "Nehmen");
}

} // namespace
} // namespace underbunk
