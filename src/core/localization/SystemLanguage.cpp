/*
 * Translates the device's language code into the game's enum by searching a fixed table, and
 * yields Unknown for a code that is not in it.
 */
#include "core/localization/SystemLanguage.h"

#include "engine/io/IDevice.h"

#include <string_view>
#include <utility>

namespace underbunk {

SystemLanguage DeviceLanguage() {
    using enum SystemLanguage;
    // Several codes may share a language: "no", "nb" and "nn" all give Norwegian, "sr" and "hr"
    // SerboCroatian. Chinese comes out as plain Chinese, never as the simplified or traditional
    // entry.
    static constexpr std::pair<std::string_view, SystemLanguage> IsoCodes[] = {
        {"af", Afrikaans},  {"ar", Arabic},    {"eu", Basque},     {"be", Belarusian},    {"bg", Bulgarian},
        {"ca", Catalan},    {"zh", Chinese},   {"cs", Czech},      {"da", Danish},        {"nl", Dutch},
        {"en", English},    {"et", Estonian},  {"fo", Faroese},    {"fi", Finnish},       {"fr", French},
        {"de", German},     {"el", Greek},     {"he", Hebrew},     {"hu", Hungarian},     {"is", Icelandic},
        {"id", Indonesian}, {"it", Italian},   {"ja", Japanese},   {"ko", Korean},        {"lv", Latvian},
        {"lt", Lithuanian}, {"no", Norwegian}, {"nb", Norwegian},  {"nn", Norwegian},     {"pl", Polish},
        {"pt", Portuguese}, {"ro", Romanian},  {"ru", Russian},    {"sr", SerboCroatian}, {"hr", SerboCroatian},
        {"sk", Slovak},     {"sl", Slovenian}, {"es", Spanish},    {"sv", Swedish},       {"th", Thai},
        {"tr", Turkish},    {"uk", Ukrainian}, {"vi", Vietnamese}, {"hi", Hindi},
    };
    const std::string deviceCode = Device().Language();
    for (const auto& [code, language] : IsoCodes) {
        // The whole code must match, case included; "EN" would end as Unknown, for which the
        // table's look-up offers English unless it has such a column.
        if (code == deviceCode) return language;
    }
    return Unknown;
}

} // namespace underbunk
