/*
 * Looks the toast up among the screens on each call and keeps no reference, so a message sent
 * while none is found is dropped, not queued.
 */
#include "core/ports/IToast.h"

#include "core/localization/LocalizationSystem.h"
#include "core/ports/IScreens.h"

namespace underbunk {

void ShowToast(std::string_view localizationKey, float seconds) { ShowToastText(Localized(localizationKey), seconds); }

void ShowToastText(const std::string& text, float seconds) {
    if (const Ref<IToast> toast = FindScreen<IToast>()) toast->ShowInfoPopup(text, seconds);
}

void HideToast() {
    if (const Ref<IToast> toast = FindScreen<IToast>()) toast->HideInfoPopup();
}

} // namespace underbunk
