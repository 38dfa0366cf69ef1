#pragma once

#include "engine/io/Json.h"

namespace underbunk {

/// Lets the browser's console and the browser test see a node, and changes nothing. Gives null, or
/// "isActive", "position", "rotation", the "texts" under it and, where a finger reaches it, "point".
Json Inspect(std::string_view nodePath);

} // namespace underbunk
