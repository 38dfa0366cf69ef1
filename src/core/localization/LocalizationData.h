#pragma once

#include "core/localization/SystemLanguage.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace underbunk {

struct LocalizedString {
    std::string LocalizationKey;
    std::optional<std::string> LocalizationText; ///< Absent where the row was too short.
};

/// The texts of one language.
class LocalizationData {
public:
    explicit LocalizationData(SystemLanguage language) : _language(language) {}

    SystemLanguage Language() const { return _language; }
    const std::vector<LocalizedString>& LocalizationTextDatas() const { return _localizationTextDatas; }
    bool IsUsing12hClock() const { return _isUsing12hClock; }
    void SetClockFlag(bool isUsing12hClock) { _isUsing12hClock = isUsing12hClock; }

    void AddLocalizedString(const std::string& key, std::optional<std::string> localizedValue);
    /// The text of the first entry with the key.
    std::optional<std::string> FindText(std::string_view key) const;

private:
    SystemLanguage _language;
    std::vector<LocalizedString> _localizationTextDatas;
    std::map<std::string, std::size_t, std::less<>> _firstIndexOfKey;
    bool _isUsing12hClock = false;
};

} // namespace underbunk
