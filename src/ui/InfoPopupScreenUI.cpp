/*
 * Shows a toast by setting its text, punching it and running one delayed fade on the canvas group.
 */
#include "ui/InfoPopupScreenUI.h"

#include "ui/widgets/Punch.h"

namespace underbunk {

void InfoPopupScreenUI::Describe(Fields& fields) {
    fields.Required("popupText", _popupText);
    fields.Required("popupRectTransform", _popupRectTransform);
    fields.Required("popupCanvasGroup", _popupCanvasGroup);
}

void InfoPopupScreenUI::ShowInfoPopup(const std::string& infoPopupText, float hideDelay) {
    constexpr float FadeSeconds = 1;
    _popupText->SetText(infoPopupText);
    Punch(*_popupRectTransform);

    // Has to come before the alpha is set: an earlier toast's fade, waiting or running, would
    // otherwise go on and hide the new text too early.
    RewindAndKillTweens(*_popupCanvasGroup);
    _popupCanvasGroup->SetAlpha(1);
    // With a hideDelay of 3 the text stays opaque for 3 seconds and is gone after 4.
    TweenAlpha(*_popupCanvasGroup, 0, FadeSeconds).SetDelay(hideDelay).ThenKillTweens();
}

void InfoPopupScreenUI::HideInfoPopup() {
    RewindAndKillTweens(*_popupCanvasGroup);
    _popupCanvasGroup->SetAlpha(0);
}

} // namespace underbunk
