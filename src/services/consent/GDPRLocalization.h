#pragma once

#include "core/localization/SystemLanguage.h"
#include "services/consent/GDPRLocalizationDataSO.h"

namespace underbunk {

/// The consent overlay's texts in the device's language, or else in English.
struct GDPRLocalization {
    std::string GetLocalizedString(std::string_view stringKey) const {
        if (!data) return "";
        const std::string_view language = EnumName(DeviceLanguage());
        return data->GetLocalizedString(
            stringKey, data->HasLanguage(language) ? language : GDPRLocalizationDataSO::FallbackLanguage,
            debugMessages);
    }

    const GDPRLocalizationDataSO* data = nullptr;
    bool debugMessages = false;
};

} // namespace underbunk
