/*
 * Fills the fields of CommandLine from the program's arguments by way of CLI11. The options are
 * bound to the fields, so a switch that is not given leaves its default in place. Parse returns
 * nothing when the game should run, and an exit code when it should not.
 */
#include "app/desktop/CommandLine.h"

#include "engine/base/Numbers.h"
#include "engine/base/Strings.h"

#include <CLI/CLI.hpp>

#include <limits>

namespace underbunk {
namespace {

constexpr int LongestSide = 8192;
constexpr int FramesBeforeScreenshot = 600;
constexpr int MistakeExitCode = 2;

glm::ivec2 ParseSize(const std::string& text) {
    const std::vector<std::string_view> sides = Split(text, 'x');
    // Text that is no number becomes 0 and fails the lower bound of 1. For "1280" front and back
    // are the same part and both sides pass, so the count of parts has to be checked as well.
    const glm::ivec2 size{ParseInt(sides.front()).value_or(0), ParseInt(sides.back()).value_or(0)};
    if (sides.size() != 2 || clamp(size, 1, LongestSide) != size) {
        // A kind of ParseError, so it ends in the catch of Parse like the library's own
        // complaints.
        throw CLI::ValidationError("--size", "\"" + text + "\" is no size such as 1280x720");
    }
    return size;
}

} // namespace

std::optional<int> CommandLine::Parse(int count, const char* const* arguments) {
    CLI::App parser("Underbunk: dig out of your cell with a spoon, and don't let the guard see.", "underbunk");
    parser.add_option("--data-dir", dataFolder, "Where the game is saved (default: the user's data folder)")
        ->option_text("DIR");
    parser.add_option("--content", contentFolder, "The game's content (default: found from the program's place)")
        ->option_text("DIR");
    parser.add_option("--settings", settingsFile, "JSON laid over content/settings.json")->option_text("FILE");
    parser
        .add_option_function<std::string>(
            "--size", [this](const std::string& text) { size = ParseSize(text); },
            "The size of the window (default: 1280x720)")
        ->option_text("WxH");
    parser.add_option("--seed", seed, "The same seed and the same touches give the same game")->option_text("N");
    parser.add_flag("--headless", isHeadless, "No window, drawing or sound; virtual time");
    parser.add_option("--frames", frames, "Run so many frames in virtual time, then leave as a player does")
        ->check(CLI::Range(1, std::numeric_limits<int>::max()))
        ->option_text("N");
    parser
        .add_option("--screenshot", screenshotFile,
                    "Write the last frame (default: the 600th) as PNG; needs no display")
        ->option_text("FILE");

    try {
        parser.parse(count, arguments);
    } catch (const CLI::ParseError& outcome) {
        // A call for help arrives here as an exception too, with exit code 0. The library's
        // various codes for mistakes all become 2.
        return parser.exit(outcome) == 0 ? 0 : MistakeExitCode;
    }
    // Done after parsing, so the order of the switches does not matter. Setting frames also makes
    // the run scripted.
    if (!screenshotFile.empty() && !frames) frames = FramesBeforeScreenshot;
    return std::nullopt;
}

} // namespace underbunk
