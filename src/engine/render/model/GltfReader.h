#pragma once

#include <string>

namespace underbunk {

struct Model;

/// Fills the model from a .glb file of the content, mirroring X to reach game space. Throws ContentError.
void ReadGltf(const std::string& path, Model& model);

} // namespace underbunk
