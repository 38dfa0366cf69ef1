#pragma once

#include "app/desktop/CommandLine.h"

namespace underbunk {

/// Plays the game as the switches ask, and returns the exit code.
int RunProgram(const CommandLine& commandLine);

} // namespace underbunk
