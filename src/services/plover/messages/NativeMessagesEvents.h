#pragma once

#include "engine/Scripting.h"

namespace underbunk {

/// Receives the answers of the platform's dialogs.
class NativeMessagesEvents final : public Component {
public:
    /// Carries the button's index. A subscription serves one press.
    static Event<int>& OnDialogPopUpButtonPressed() { return *_buttonPressed; }

    /// Called by the platform with the index as decimal text.
    void OnDialogPopUpCallBack(const std::string& buttonIndex);

private:
    static inline const EngineLocal<Event<int>> _buttonPressed;
};

} // namespace underbunk
