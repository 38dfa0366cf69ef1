#pragma once

#include "core/localization/LocalizationData.h"
#include "core/saves/ISerializable.h"
#include "core/startup/InitializableSingleton.h"

#include <string>
#include <string_view>
#include <vector>

namespace underbunk {

/// Turns keys into texts of the player's language: the device's, until he picks another.
class LocalizationSystem final : public InitializableSingleton<LocalizationSystem>, public ISerializable {
public:
    static inline const StaticEvent<SystemLanguage> e_OnLanguageChanged;

    Task<> Initialize() override;
    void SaveData(GameSerializationData& data) override;
    void LoadData(const GameSerializationData& data) override;

    SystemLanguage CurrentLanguage() const { return _currentLanguage; }
    /// A copy, since a change of language makes the list anew.
    std::vector<SystemLanguage> AvaliableLanguages() const { return _avaliableLanguages; }
    bool Is12HourClockTime() const { return !_currentLocalizationData || _currentLocalizationData->IsUsing12hClock(); }

    /// The text as it was written: a label breaks its lines at each <br>. A key without a text is
    /// warned of and stands in for it.
    std::string GetLocalizedString(std::string_view key) const;

    /// Steps forward or back through the available languages, round and round.
    void ChangeLanguage(bool nextLanguage);
    /// English stands in for a language that the texts lack.
    void InitializeLocalization(SystemLanguage language);

private:
    SystemLanguage _currentLanguage = SystemLanguage::English;
    std::vector<SystemLanguage> _avaliableLanguages;
    const LocalizationData* _currentLocalizationData = nullptr;
    bool _isLocalizationLoaded = false;
};

/// The key's text in the current language; the key itself while the texts have not started.
std::string Localized(std::string_view key);

} // namespace underbunk
