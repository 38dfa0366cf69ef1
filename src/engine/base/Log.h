#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace underbunk {

enum class LogLevel : std::uint8_t { Info, Warning, Error };

/// The engine's log. A message may hold <color=...> tags.
namespace Log {
using Sink = std::function<void(LogLevel level, std::string_view message)>;

/// Messages go to every sink of the living Engine, and nowhere without one.
void AddSink(Sink sink);

void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);

/// The message with its colour tags turned into a terminal's codes, or dropped.
std::string ForTerminal(std::string_view message, bool hasColors);
} // namespace Log

/// Runs the function; what it throws is logged as an error and goes no further.
template <class Function>
void LogFailureOf(Function&& function) {
    try {
        function();
    } catch (const std::exception& failure) {
        Log::Error(failure.what());
    }
}

} // namespace underbunk
