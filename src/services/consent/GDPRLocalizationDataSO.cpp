/*
 * Turns a CSV table into a flat list of language, key and text, and looks texts up in it. Describe
 * reads the file and passes its content to LoadLocalization, which fills both the list and the set
 * of languages that HasLanguage answers from. GetLocalizedString searches through Find, once for
 * the wanted language and, if that text is empty, once more for English.
 */
#include "services/consent/GDPRLocalizationDataSO.h"

#include "core/localization/Csv.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/io/Content.h"

#include <fmt/format.h>

#include <algorithm>

namespace underbunk {

void GDPRLocalizationDataSO::Describe(Fields& fields) {
    std::string path;
    std::string gameName;
    fields.Required("texts", path);
    fields.Required("gameName", gameName);
    try {
        // A file that does not exist goes in as nullopt and is treated like an empty one: an error
        // is logged and no texts are added. Only a malformed table fails the record.
        LoadLocalization(Content::Exists(path) ? std::optional(Content::Read(path)) : std::nullopt, gameName);
    } catch (const std::invalid_argument& failure) {
        fields.Fail(path + ": " + failure.what());
    }
}

void GDPRLocalizationDataSO::LoadLocalization(const std::optional<std::string>& text, std::string_view gameName) {
    const std::vector<CsvRow> rows = SplitCsv(text.value_or(""));
    if (rows.empty()) {
        Log::Error("GDPR: LOCALIZATION CSV IS MISSING!");
        return;
    }
    // Column 0 holds the keys, so the languages begin at 1.
    for (std::size_t column = 1; column < rows.front().size(); ++column) {
        const std::string& language = rows.front()[column];
        for (auto row = rows.begin() + 1; row != rows.end(); ++row) {
            // A row that ends early still gets an entry, with an empty text. GetLocalizedString
            // then finds the key and turns to English instead of reporting the key as unknown.
            const std::string value = column < row->size() ? ReplaceAll((*row)[column], "{GAME_NAME}", gameName) : "";
            _localizedStrings.push_back({language, row->front(), value});
        }
        // Texts under an unnamed column are stored, but the column does not count as a language.
        if (!language.empty()) _avaliableLocalizationLanguages.push_back(language);
    }
    Log::Warning(fmt::format("GDPR: LOCALIZATION CSV LOADED SUCCESFULLY! (AVALIABLE LANGUAGES: {})",
                             _avaliableLocalizationLanguages.size()));
}

bool GDPRLocalizationDataSO::HasLanguage(std::string_view language) const {
    return std::ranges::count(_avaliableLocalizationLanguages, language) > 0;
}

std::string GDPRLocalizationDataSO::GetLocalizedString(std::string_view stringKey, std::string_view language,
                                                       bool debugMessages) const {
    const LocalizedString* entry = Find(stringKey, language);
    if (!entry) {
        if (debugMessages) Log::Warning(fmt::format("GDPR: KEY '{}' DOES NOT EXIST!", stringKey));
        return "";
    }
    if (!entry->StringValue.empty()) return entry->StringValue;
    if (debugMessages) {
        Log::Warning(fmt::format("GDPR: THERE IS NO '{}' LOCALIZATION FOR '{}' KEY. USING ENGLISH INSTEAD.", language,
                                 stringKey));
    }
    // When English itself was asked for, this finds the same empty entry again and the result is
    // empty.
    const LocalizedString* english = Find(stringKey, FallbackLanguage);
    return english ? english->StringValue : "";
}

const GDPRLocalizationDataSO::LocalizedString* GDPRLocalizationDataSO::Find(std::string_view stringKey,
                                                                            std::string_view language) const {
    const auto found = std::ranges::find_if(_localizedStrings, [&](const LocalizedString& entry) {
        return entry.StringKey == stringKey && entry.Language == language;
    });
    // The pointer leads into the vector, so it holds only until LoadLocalization adds more
    // entries. Of entries with the same key and language, the first one wins.
    return found == _localizedStrings.end() ? nullptr : &*found;
}

} // namespace underbunk
