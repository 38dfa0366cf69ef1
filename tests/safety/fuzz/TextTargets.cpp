/*
 * Feeds unknown text to two importers of translation tables and to the label that lays text out. A
 * table may be refused with std::invalid_argument, while any other exception leaves the target. A
 * label may refuse nothing: whatever the text, it needs a finite height and a size above zero.
 */
#include "core/localization/LocalizationDataSO.h"
#include "engine/gui/text/Label.h"
#include "engine/scene/Scenes.h"
#include "safety/fuzz/BareEngine.h"
#include "safety/fuzz/FuzzTargets.h"
#include "services/consent/GDPRLocalizationDataSO.h"

#include <cmath>

namespace underbunk {
namespace {

void ImportGameTexts(std::string_view table) {
    LocalizationDataSO texts;
    texts.LoadLocalization(table);
    for (const SystemLanguage language : texts.GetAvaliableLanguages()) {
        const LocalizationData* data = texts.GetLocalizationDataByLanguage(language);
        Require(data && data->Language() == language, "an imported language is found");
        // The text found is not looked at: the search only has to get through for each key that
        // the table itself holds.
        for (const LocalizedString& entry : data->LocalizationTextDatas()) data->FindText(entry.LocalizationKey);
    }
}

void ImportConsentTexts(std::string_view table) {
    GDPRLocalizationDataSO texts;
    texts.LoadLocalization(std::string(table), "Underbunk");
    texts.GetLocalizedString("title", "German", true);
}

} // namespace

void FuzzTargets::TextTable(std::string_view input) {
    const Engine engine;
    for (const auto importTexts : {ImportGameTexts, ImportConsentTexts}) {
        // The try stands inside the loop, so a table that the first importer refuses still reaches
        // the second.
        try {
            importTexts(input);
        } catch (const std::invalid_argument&) {
            // The one way in which a table may be refused.
        }
    }
}

void FuzzTargets::RichText(std::string_view input) {
    const BareEngine engine;
    Label& label = Scenes::CreateNode("Text").AddComponent<Label>();
    label.SetText(input);
    // Vec2(0) is the edge case: even with no room at all, the fitted size must stay above zero.
    for (const Vec2& room : {Vec2(0), Vec2(90, 40), Vec2(1200, 700)}) {
        Require(std::isfinite(label.PreferredHeight(room.x)) && label.FittedSize(room) > 0, "a text has a size");
    }
    Log::ForTerminal(input, true);
    engine.errors.RequireNone();
}

} // namespace underbunk
