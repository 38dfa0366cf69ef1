/*
 * Turns the platform's textual button answer into one raise of the event.
 */
#include "services/plover/messages/NativeMessagesEvents.h"

namespace underbunk {

void NativeMessagesEvents::OnDialogPopUpCallBack(const std::string& buttonIndex) {
    Log::Info("BUTTON PRESSED: " + buttonIndex);
    // The event is emptied before the old one is raised, so a handler may subscribe for the next
    // press. Text that is no number leaves the subscriptions waiting.
    if (const std::optional<int> index = ParseInt(buttonIndex)) std::exchange(*_buttonPressed, {}).Raise(*index);
}

} // namespace underbunk
