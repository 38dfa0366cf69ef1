/*
 * Starts the game, unless reading the switches has already settled the exit code.
 */
#include "app/desktop/Program.h"

int main(int count, char** arguments) {
    underbunk::CommandLine commandLine;
    if (const std::optional<int> exitCode = commandLine.Parse(count, arguments)) return *exitCode;
    return underbunk::RunProgram(commandLine);
}
