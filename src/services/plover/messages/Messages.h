#pragma once

#include "services/plover/messages/IMessagesPlatform.h"

#include <memory>

namespace underbunk {

namespace MessagesPlatformFactory {
std::unique_ptr<IMessagesPlatform> Create();
} // namespace MessagesPlatformFactory

namespace Messages {
/// The platform's dialogs. Also sees to it that the node "NativeMessages" is there for their answers.
IMessagesPlatform& Instance();
} // namespace Messages

} // namespace underbunk
