/*
 * Writes an action's label with its key's sprite in front.
 */
#include "ui/interaction/InteractionActionElementUI.h"

#include "engine/base/Strings.h"

namespace underbunk {

void InteractionActionElementUI::InitializeActionNameText(const std::string& actionKey,
                                                          const std::string& actionName) const {
    // "<Keyboard>/e" becomes "(Keyboard)/e", since a pointed bracket inside the sprite tag would
    // end it early.
    const std::string spriteName = ReplaceAll(ReplaceAll(actionKey, "<", "("), ">", ")");
    _actionNameText->SetText(fmt::format("<sprite name={}> {}", spriteName, actionName));
}

} // namespace underbunk
