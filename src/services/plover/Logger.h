#pragma once

#include <string_view>

/// The log of the services library: the engine's, with a prefix and two switches.
namespace underbunk::Logger {

/// Both start as true.
bool& EnableInfos();
bool& EnableErrors();

void Info(std::string_view message);
void Error(std::string_view message);

} // namespace underbunk::Logger
