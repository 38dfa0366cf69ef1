#pragma once

#include "engine/base/Math.h"

#include <tiny_gltf.h>

#include <string>
#include <vector>

namespace underbunk {

/// A parsed .glb file and the numbers in its buffers, still in glTF's space. All of it throws a
/// std::exception for a file that is malformed.
class GltfFile {
public:
    explicit GltfFile(const std::string& bytes);

    const tinygltf::Model& Document() const { return _document; }

    /// The accessor's components one after the other; normalised integers run from 0 to 1.
    std::vector<float> Numbers(int accessor) const;
    /// Its elements, padded with ones.
    std::vector<Vec4> Vectors(int accessor) const;

private:
    tinygltf::Model _document;
};

} // namespace underbunk
