#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <optional>
#include <string>

namespace underbunk {

/// The program's switches.
struct CommandLine {
    /// Returns the exit code when there is nothing more to do: help or a mistake has been printed.
    std::optional<int> Parse(int count, const char* const* arguments);

    /// Such a run is repeatable: its time and its device are virtual.
    bool IsScripted() const { return isHeadless || frames; }

    std::string dataFolder;
    std::string contentFolder;
    std::string settingsFile;
    glm::ivec2 size{1280, 720};
    std::optional<std::uint64_t> seed;
    bool isHeadless = false;
    std::optional<int> frames;
    std::string screenshotFile;
};

} // namespace underbunk
