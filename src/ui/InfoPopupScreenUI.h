#pragma once

#include "core/ports/IToast.h"
#include "engine/Scripting.h"
#include "engine/gui/canvas/CanvasGroup.h"
#include "engine/gui/text/Label.h"

namespace underbunk {

/// The toast: a message that pops in, stays a while and fades. A new one replaces it at once.
class InfoPopupScreenUI final : public Component, public IToast {
public:
    void Describe(Fields& fields) override;

    void ShowInfoPopup(const std::string& infoPopupText, float hideDelay) override;
    void HideInfoPopup() override;

private:
    Ref<Label> _popupText;
    Ref<Node> _popupRectTransform;
    Ref<CanvasGroup> _popupCanvasGroup;
};

} // namespace underbunk
