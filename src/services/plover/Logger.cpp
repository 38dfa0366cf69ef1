/*
 * Puts the library's prefix before each message and passes it to the engine's log, unless the
 * switch for its kind is off. The switches belong to the Engine's state.
 */
#include "services/plover/Logger.h"

#include "engine/base/Engine.h"
#include "engine/base/Log.h"
#include "services/plover/PloverSettings.h"

#include <fmt/format.h>

namespace underbunk::Logger {
namespace {

struct LoggerSwitches {
    bool infos = true;
    bool errors = true;
};

std::string Prefixed(std::string_view message) { return fmt::format("{} {}", PloverSettings::LoggerPrefix, message); }

} // namespace

// Returns the stored switch itself, so assigning to the result turns the messages on or off.
bool& EnableInfos() { return Engine::State<LoggerSwitches>().infos; }

bool& EnableErrors() { return Engine::State<LoggerSwitches>().errors; }

void Info(std::string_view message) {
    if (EnableInfos()) Log::Info(Prefixed(message));
}

void Error(std::string_view message) {
    if (EnableErrors()) Log::Error(Prefixed(message));
}

} // namespace underbunk::Logger
