/*
 * Turns a CSV table into one LocalizationData per language and answers look-ups by language.
 * Loading runs column by column: the heading is parsed to a language, whose entry is found or
 * added, and then the rows below supply its texts. Clock flags are set afterwards, once the
 * languages exist. Pointers handed out lead into the record's own vector, so a later load that
 * adds a language may invalidate them.
 */
#include "core/localization/LocalizationDataSO.h"

#include "core/localization/Csv.h"
#include "engine/base/Numbers.h"
#include "engine/io/Content.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace underbunk {
namespace {

constexpr std::size_t FirstRowOfTexts = 2;

SystemLanguage ParseLanguage(const std::string& heading) {
    const std::optional<int> number = ParseInt(heading);
    // A heading may be a number or a name: "10" and "English" both mean English, as the enum
    // counts from Afrikaans at 0.
    const auto language = number ? EnumFromNumber<SystemLanguage>(*number) : EnumFromName<SystemLanguage>(heading);
    if (!language) throw std::invalid_argument(fmt::format("\"{}\" is no language", heading));
    return *language;
}

} // namespace

void LocalizationDataSO::Describe(Fields& fields) {
    std::string path;
    std::vector<SystemLanguage> languagesWith12hClock;
    fields.Required("texts", path);
    fields.Optional("languagesWith12hClock", languagesWith12hClock);
    try {
        LoadLocalization(Content::Read(path));
    } catch (const std::invalid_argument& failure) {
        fields.Fail(fmt::format("{}: {}", path, failure.what()));
    }
    for (LocalizationData& data : _localizationDatas) {
        data.SetClockFlag(std::ranges::count(languagesWith12hClock, data.Language()) > 0);
    }
}

void LocalizationDataSO::LoadLocalization(std::string_view csv) {
    const std::vector<CsvRow> rows = SplitCsv(csv);
    // A table with nothing below the note adds no language, whatever its headings say.
    if (rows.size() <= FirstRowOfTexts) return;
    for (std::size_t column = 1; column < rows.front().size(); ++column) {
        // Adding a language may move the vector's elements, so the reference is fetched anew for
        // each column and not kept beyond it.
        LocalizationData& data = FindOrAddLanguage(rows.front()[column]);
        for (std::size_t index = FirstRowOfTexts; index < rows.size(); ++index) {
            const CsvRow& row = rows[index];
            // With three headings, a row of two fields gives its text to column 1 and an absent
            // one to column 2.
            data.AddLocalizedString(row.front(), column < row.size() ? std::optional(row[column]) : std::nullopt);
        }
    }
}

std::vector<SystemLanguage> LocalizationDataSO::GetAvaliableLanguages() const {
    std::vector<SystemLanguage> languages(_localizationDatas.size());
    std::ranges::transform(_localizationDatas, languages.begin(), &LocalizationData::Language);
    return languages;
}

const LocalizationData* LocalizationDataSO::GetLocalizationDataByLanguage(SystemLanguage language) const {
    for (const SystemLanguage wanted : {language, SystemLanguage::English}) {
        const auto found = std::ranges::find(_localizationDatas, wanted, &LocalizationData::Language);
        if (found != _localizationDatas.end()) return &*found;
    }
    return nullptr;
}

LocalizationData& LocalizationDataSO::FindOrAddLanguage(const std::string& heading) {
    const SystemLanguage language = ParseLanguage(heading);
    const auto found = std::ranges::find(_localizationDatas, language, &LocalizationData::Language);
    return found != _localizationDatas.end() ? *found : _localizationDatas.emplace_back(language);
}

} // namespace underbunk
