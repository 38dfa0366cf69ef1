#pragma once

namespace underbunk {

/// Makes the interface's components known to content.
void AddGuiTypes();

} // namespace underbunk
