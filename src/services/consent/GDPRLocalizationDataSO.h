#pragma once

#include "engine/scene/Record.h"

#include <optional>
#include <string>
#include <vector>

namespace underbunk {

/// The consent overlay's own texts, apart from the game's.
class GDPRLocalizationDataSO final : public Record {
public:
    struct LocalizedString {
        std::string Language;
        std::string StringKey;
        std::string StringValue;
    };

    static constexpr auto FallbackLanguage = "English";

    void Describe(Fields& fields) override;

    /// Adds a table whose first row names the languages and whose first column holds the keys.
    /// Throws std::invalid_argument for a row that is longer than the first.
    void LoadLocalization(const std::optional<std::string>& text, std::string_view gameName);
    bool HasLanguage(std::string_view language) const;
    /// English stands in for an empty text. An unknown key gives an empty one.
    std::string GetLocalizedString(std::string_view stringKey, std::string_view language, bool debugMessages) const;

private:
    const LocalizedString* Find(std::string_view stringKey, std::string_view language) const;

    std::vector<LocalizedString> _localizedStrings;
    std::vector<std::string> _avaliableLocalizationLanguages;
};

} // namespace underbunk
