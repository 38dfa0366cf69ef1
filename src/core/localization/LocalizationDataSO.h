#pragma once

#include "core/localization/LocalizationData.h"
#include "engine/scene/Record.h"

#include <string_view>
#include <vector>

namespace underbunk {

/// All texts in all languages, imported from a CSV file as the record loads.
class LocalizationDataSO final : public Record {
public:
    void Describe(Fields& fields) override;

    /// Appends a table's texts. Its first row names the languages, its second is a note for the
    /// translators, and each further one is a key with its texts. Throws std::invalid_argument.
    void LoadLocalization(std::string_view csv);

    std::vector<SystemLanguage> GetAvaliableLanguages() const;
    /// English stands in for a language that the table lacks; null when it lacks that too.
    const LocalizationData* GetLocalizationDataByLanguage(SystemLanguage language) const;

private:
    LocalizationData& FindOrAddLanguage(const std::string& heading);

    std::vector<LocalizationData> _localizationDatas;
};

} // namespace underbunk
