#pragma once

namespace underbunk {

/// Lets content name the renderer's components, and use models as templates.
void AddRenderTypes();

} // namespace underbunk
