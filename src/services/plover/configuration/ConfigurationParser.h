#pragma once

#include "services/plover/configuration/Configuration.h"
#include "services/plover/configuration/ConfigurationJson.h"

namespace underbunk::ConfigurationParser {

/// A bad timestamp or network refuses the whole, leaving what was parsed before it. A bad number in a
/// content entry spoils only the rest of that entry. Each is logged.
bool Parse(const ConfigurationJson& json, Configuration& configuration);
/// What Parse would return, without a word in the log.
bool Accepts(const ConfigurationJson& json);

ContentType ParseContentType(std::string_view typeString);

} // namespace underbunk::ConfigurationParser
