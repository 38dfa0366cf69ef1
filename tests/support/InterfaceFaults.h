#pragma once

#include <string>
#include <vector>

namespace underbunk {

/// What a player would wince at in the interface as it shows now, one line a fault: a text that does
/// not fit its label, a text or control outside the safe area, a control too small for a finger.
/// Let windows finish opening first.
std::vector<std::string> InterfaceFaults();

} // namespace underbunk
