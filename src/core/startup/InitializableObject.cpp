/*
 * Completes an object's start-up: after one frame it logs the node's name and marks the object as
 * initialized.
 */
#include "core/startup/InitializableObject.h"

namespace underbunk {

Task<> InitializableObject::Initialize() {
    co_await NextFrame{};
    Log::Info(fmt::format("<color=green>[{}]</color> Initialized", GetNode().Name()));
    _isInitialized = true;
}

} // namespace underbunk
