#pragma once

#include "engine/io/Json.h"

namespace underbunk {

/// Lets the browser's console and the browser test see a node, and changes nothing. Gives null, or
/// "isActive", "position", "rotation", the "groundHeight" below it, the "texts" under it, the "point" where
/// a finger reaches it, and the last two again for each of its "children".
Json Inspect(std::string_view nodePath);

} // namespace underbunk
