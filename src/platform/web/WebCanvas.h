#pragma once

namespace underbunk {

/// Makes the page's canvas the current OpenGL ES 3.0 context. Throws std::runtime_error.
void OpenCanvas();

} // namespace underbunk
