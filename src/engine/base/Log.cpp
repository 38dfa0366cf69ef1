/*
 * Passes each message to the sinks held in the engine's state, in the order they were added, and
 * translates colour tags for terminals. The sinks get the message with its tags as written.
 */
#include "engine/base/Log.h"

#include "engine/base/Color.h"
#include "engine/base/Engine.h"
#include "engine/base/Numbers.h"
#include "engine/base/Strings.h"

#include <fmt/format.h>

#include <vector>

namespace underbunk {
namespace {

void WriteToSinks(LogLevel level, std::string_view message) {
    for (const Log::Sink& sink : Engine::State<std::vector<Log::Sink>>()) sink(level, message);
}

// The code for a 24-bit text colour; red gives 38;2;255;0;0.
std::string TerminalCode(Color color) {
    return fmt::format("\x1b[38;2;{};{};{}m", RoundHalfToEven(color.r * 255), RoundHalfToEven(color.g * 255),
                       RoundHalfToEven(color.b * 255));
}

} // namespace

void Log::AddSink(Sink sink) { Engine::State<std::vector<Sink>>().push_back(std::move(sink)); }

void Log::Info(std::string_view message) { WriteToSinks(LogLevel::Info, message); }

void Log::Warning(std::string_view message) { WriteToSinks(LogLevel::Warning, message); }

void Log::Error(std::string_view message) { WriteToSinks(LogLevel::Error, message); }

std::string Log::ForTerminal(std::string_view message, bool hasColors) {
    constexpr std::string_view Opening = "<color=";
    std::string line;
    // Each round moves the text before the tag into the line and cuts the message just after the
    // tag, so the search goes on in what is left.
    for (std::size_t tag = message.find(Opening); tag != std::string_view::npos; tag = message.find(Opening)) {
        const std::size_t value = tag + Opening.size();
        const std::size_t end = message.find('>', value);
        // A tag that is never closed by > stays in the text as it is.
        if (end == std::string_view::npos) break;
        line += message.substr(0, tag);
        const auto color = Color::Parse(message.substr(value, end - value));
        // A colour that cannot be parsed loses its tag but adds no code.
        if (color && hasColors) line += TerminalCode(*color);
        message.remove_prefix(end + 1);
    }
    // Code 39 brings back the terminal's default text colour.
    return ReplaceAll(line.append(message), "</color>", hasColors ? "\x1b[39m" : "");
}

} // namespace underbunk
