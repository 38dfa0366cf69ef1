/*
 * Checks that names written in the code and the content lead to something that exists: texts,
 * sounds, records, files, templates and animation clips. Mentions searches the sources and JSON
 * files with a pattern, and the tests look up each name it finds in the running game. Names that
 * are put together at run time cannot be found that way and are added by hand. A new use in a
 * known form is thus covered without a change here.
 */
#include "core/localization/LocalizationSystem.h"
#include "core/quality/GameQualityManager.h"
#include "core/records/ResourcesSystem.h"
#include "engine/base/Strings.h"
#include "engine/io/Content.h"
#include "engine/io/Files.h"
#include "engine/render/animation/Animator.h"
#include "engine/scene/Scenes.h"
#include "platform/desktop/Process.h"
#include "support/GameTest.h"
#include "world/guard/PolicemanNpc.h"
#include "world/inmates/PrisonerNpc.h"

#include <filesystem>
#include <regex>
#include <set>

namespace underbunk {
namespace {

using Names = std::set<std::string>;

/// Checks that all which the code and the content name is there, also what no other test reaches.
class ShippedContent : public GameTest {
protected:
    // Every test needs a started game, since the texts, records and scenes are asked of its
    // systems.
    ShippedContent() { game.Start(Save::AfterTutorial()); }

    /// The pattern's first group, wherever it matches in the sources and the content's JSON.
    static Names Mentions(const std::string& pattern) {
        const std::filesystem::path content = Process::ShippedContentFolder();
        const std::regex wanted(pattern);
        Names found;
        // The sources are expected in "src" beside the content folder, so the tests need the
        // source tree and not just the built program.
        for (const auto& folder : {content, content.parent_path() / "src"}) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
                if (!Names{".h", ".cpp", ".json"}.contains(entry.path().extension())) continue;
                const std::string text = Files::Disk().Read(entry.path());
                // The iterator refers to the text and the pattern without copying them, so both
                // must be named variables that outlive the loop.
                for (std::sregex_iterator match(text.begin(), text.end(), wanted), end; match != end; ++match) {
                    found.insert(match->str(1));
                }
            }
        }
        // A pattern that no longer matches anything would let the loops over its names pass
        // without checking one, so it counts as a failure.
        EXPECT_FALSE(found.empty()) << pattern;
        return found;
    }

    static Names UsedTextKeys() {
        // Takes quoted words with a known prefix, such as "ui_busted". The outer group is the
        // whole key; the inner one only lists the prefixes.
        Names keys =
            Mentions(R"re("((ui|action|advert|food|furniture|object|objective|ore|review|tool|upgrade)_\w+)")re");
        // Catches keys with other prefixes by their JSON field: "objectLocalizationKey":
        // "shop_sign" gives shop_sign.
        keys.merge(Mentions(R"re(Key": "([a-z]+_\w+)")re"));
        // These keys are made from the enum's names, so no source holds them whole.
        for (int level = 0; level < GameQualityManager::GetQualitySettingsTypesCount(); ++level) {
            keys.insert("ui_" + ToLower(EnumName(static_cast<QualitySettingsType>(level))));
        }
        const int lastLetter = ParseInt(*Mentions(R"("letterMessagesLength": (\d+))").begin()).value();
        // The last number is included: a length of 3 asks for ui_letter_0 to ui_letter_3, four
        // texts.
        for (int day = 0; day <= lastLetter; ++day) keys.insert(fmt::format("ui_letter_{}", day));
        return keys;
    }

    template <class Character>
    static void ExpectClips(const Names& clips) {
        const auto characters = Scenes::MainRoot().GetComponentsInChildren<Character>(true);
        // Without a character of this type the loop below would check nothing and still pass.
        EXPECT_FALSE(characters.empty());
        for (const Ref<Character>& character : characters) {
            const Node& node = character->GetNode();
            // Every character is checked, not one for each type, because each may have an animator
            // of its own. The node's path in the message tells which one lacks the clip.
            for (const std::string& clip : clips) {
                EXPECT_TRUE(node.GetComponentInChildren<Animator>(true)->HasClip(clip)) << node.Path() << ": " << clip;
            }
        }
    }
};

TEST_F(ShippedContent, EveryTextIsThereInEveryLanguage) {
    const Names keys = UsedTextKeys();
    for (const SystemLanguage language :
         {SystemLanguage::English, SystemLanguage::German, SystemLanguage::French, SystemLanguage::Spanish}) {
        LocalizationSystem::Instance()->InitializeLocalization(language);
        // Stops the test if the language was not taken, or the keys would be checked against the
        // wrong texts.
        ASSERT_EQ(LocalizationSystem::Instance()->CurrentLanguage(), language);
        // A text equal to its key counts as missing, just like an empty one.
        for (const std::string& key : keys)
            EXPECT_THAT(Localized(key), testing::Not(testing::AnyOf("", key))) << EnumName(language);
    }
}

TEST_F(ShippedContent, EverySoundEffectAndUpgradeThatIsUsedHasItsRecord) {
    // The first group does not capture, so group 1 is the bare name: SoundType::MetalDoorOpen
    // gives MetalDoorOpen.
    for (const std::string& name : Mentions(R"re((?:SoundType::|"soundAfterClicked": ")(\w+))re")) {
        EXPECT_TRUE(Resources().GetSoundDataByType(EnumFromName<SoundType>(name).value())) << name;
    }
    for (int type = 0; type < EnumCount<VfxEffectType>(); ++type) {
        const auto effect = static_cast<VfxEffectType>(type);
        // Comparing the type also finds a record that is filed under the wrong one.
        EXPECT_EQ(Resources().GetVfxEffectDataByType(effect)->GetVfxEffectType(), effect);
    }
    for (int type = 0; type < EnumCount<UpgradeType>(); ++type) {
        EXPECT_TRUE(Resources().GetUpgradeDataByType(static_cast<UpgradeType>(type))) << type;
    }
}

TEST_F(ShippedContent, EveryFileThatIsNamedExistsAndEveryLooseTemplateCanBeMade) {
    // Only quoted paths that begin with one of these folders and have an extension are found.
    for (const std::string& path : Mentions(R"re("((templates|models|materials|sounds|scenes)/[\w/]+\.\w+)")re")) {
        EXPECT_TRUE(Content::Exists(path)) << path;
    }
    Node& shelf = Scenes::CreateNode("Shelf");
    // The templates are made under an inactive node, so they are not active in the hierarchy of
    // the running game.
    shelf.SetActive(false);
    // Matches fields that end in "Template" as well as in "TemplateReference".
    for (const std::string& path : Mentions(R"re(Template(?:Reference)?": "([^"]+)")re")) {
        EXPECT_NO_THROW(Template(path).Instantiate(&shelf)) << path;
    }
}

TEST_F(ShippedContent, EveryoneHasTheClipsThatHePlays) {
    // The clips are listed by hand, so a clip newly played by the code must be added here to be
    // checked.
    ExpectClips<PolicemanNpc>({"Idle", "Walking", "Run", "Give"});
    ExpectClips<PrisonerNpc>({"Idle", "Walking", "Training1", "Training2", "Sleeping", "Give"});
}

} // namespace
} // namespace underbunk
