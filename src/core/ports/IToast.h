#pragma once

#include <string>
#include <string_view>

namespace underbunk {

/// The screen that shows a short message and lets it fade.
class IToast {
public:
    virtual ~IToast() = default;

    virtual void ShowInfoPopup(const std::string& infoPopupText, float hideDelay) = 0;
    virtual void HideInfoPopup() = 0;
};

inline constexpr float UsualToastSeconds = 2;

/// Both do nothing while there is no interface yet.
void ShowToast(std::string_view localizationKey, float seconds = UsualToastSeconds);
void ShowToastText(const std::string& text, float seconds = UsualToastSeconds);
/// A window that opens over the game takes the message before it away, which would lie over its title.
void HideToast();

} // namespace underbunk
