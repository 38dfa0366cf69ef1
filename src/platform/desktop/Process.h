#pragma once

#include "engine/base/Log.h"

#include <string>

/// What the program learns from, and tells, the system that started it.
namespace underbunk::Process {

/// The folder "content" beside the program or above it, whatever the working folder.
std::string ShippedContentFolder();
std::string UserDataFolder();

/// A sink for the log: warnings and errors go to standard error, colours only to a terminal.
void Print(LogLevel level, std::string_view message);

/// From now on an interrupt, a hang-up or a request to terminate only makes IsAskedToLeave true.
void CatchRequestsToLeave();
bool IsAskedToLeave();

} // namespace underbunk::Process
