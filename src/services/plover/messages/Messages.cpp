/*
 * Builds the dialog platform on first use, keeps it in the engine's state and hands out that same
 * object from then on.
 */
#include "services/plover/messages/Messages.h"

#include "services/plover/LastingComponent.h"
#include "services/plover/messages/MessagesPlatformNull.h"
#include "services/plover/messages/NativeMessagesEvents.h"

namespace underbunk {

std::unique_ptr<IMessagesPlatform> MessagesPlatformFactory::Create() {
    return std::make_unique<MessagesPlatformNull>();
}

IMessagesPlatform& Messages::Instance() {
    auto& platform = Engine::State<std::unique_ptr<IMessagesPlatform>>();
    if (!platform) platform = MessagesPlatformFactory::Create();
    // Runs on every call, not just the first, so the receiver is asked for before a dialog can be
    // shown.
    LastingComponent<NativeMessagesEvents>("NativeMessages");
    return *platform;
}

} // namespace underbunk
