/*
 * Holds the player's language and a pointer to its texts, which live in the table record. Loading
 * takes the saved language or else the device's, and InitializeLocalization then sets the pointer,
 * the list of languages and the current language together before it tells the listeners. Look-ups
 * go through the pointer and fall back to the key while it is null.
 */
#include "core/localization/LocalizationSystem.h"

#include "core/localization/LocalizationDataSO.h"
#include "core/saves/GameSerializationSystem.h"

#include <algorithm>
#include <utility>

namespace underbunk {
namespace {

constexpr std::string_view LanguageKey = "LOCALIZATION_LANGUAGE";
constexpr const char* TableRecord = "Localization/LocalizationData";

} // namespace

Task<> LocalizationSystem::Initialize() {
    co_await InitializableSingleton::Initialize();
    LoadAndRegister(*this);
}

void LocalizationSystem::SaveData(GameSerializationData& data) { data.AddData(LanguageKey, _currentLanguage); }

void LocalizationSystem::LoadData(const GameSerializationData& data) {
    // The flag is set and its old value tested in one step, so a second load leaves the language
    // alone.
    if (std::exchange(_isLocalizationLoaded, true)) return;
    _currentLanguage = data.GetData<SystemLanguage>(LanguageKey).value_or(DeviceLanguage());
    InitializeLocalization(_currentLanguage);
}

std::string LocalizationSystem::GetLocalizedString(std::string_view key) const {
    if (!_currentLocalizationData) return std::string(key);
    // Absent both for an unknown key and for one whose row has no field in this language.
    if (const auto text = _currentLocalizationData->FindText(key)) return *text;
    Log::Warning(fmt::format("KEY {} DOES NOT EXISTS!", key));
    return std::string(key);
}

void LocalizationSystem::ChangeLanguage(bool nextLanguage) {
    const auto count = std::ssize(_avaliableLanguages);
    if (count == 0) return;
    const auto current = std::ranges::find(_avaliableLanguages, _currentLanguage);
    // A language outside the list counts as -1, so a step forward lands on the first one and a
    // step back on the last.
    auto index = current == _avaliableLanguages.end() ? -1 : current - _avaliableLanguages.begin();
    index += nextLanguage ? 1 : -1;
    // Of three languages, forward from 2 gives 3 % 3 = 0, and back from 0 gives -1, which becomes
    // 2.
    InitializeLocalization(_avaliableLanguages[static_cast<std::size_t>(index < 0 ? count - 1 : index % count)]);
}

void LocalizationSystem::InitializeLocalization(SystemLanguage language) {
    const auto* table = Records::Find<LocalizationDataSO>(TableRecord);
    if (!table) return;
    const LocalizationData* data = table->GetLocalizationDataByLanguage(language);
    _currentLocalizationData = data;
    _avaliableLanguages = table->GetAvaliableLanguages();
    // Takes the language actually found, so after a fallback SaveData stores English and not the
    // one asked for.
    _currentLanguage = data ? data->Language() : SystemLanguage::English;
    Log::Warning(fmt::format("INITIALIZED LOCALIZATION | LANGUAGE {} | KEYS COUNT: {}", EnumName(_currentLanguage),
                             data ? data->LocalizationTextDatas().size() : 0));
    // Raised last, so that listeners who ask for texts already get the new ones.
    e_OnLanguageChanged.Raise(_currentLanguage);
}

std::string Localized(std::string_view key) {
    const Ref<LocalizationSystem> localization = LocalizationSystem::Instance();
    return localization ? localization->GetLocalizedString(key) : std::string(key);
}

} // namespace underbunk
