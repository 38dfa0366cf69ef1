#pragma once

#include "engine/render/MeshRenderer.h"

#include <map>
#include <tuple>
#include <vector>

namespace underbunk {

/// One draw: a section of a mesh in one material, at one or more places.
struct Batch {
    const Mesh* mesh = nullptr;
    Mesh::Section section;
    const Material* material = nullptr;
    std::vector<Mat4> matrices; ///< One for each instance or, of a skin, for each joint.
    bool isSkinned = false;
    bool isMirrored = false;
    Bounds bounds;

    bool IsTranslucent() const { return material->GetSurface().isTranslucent; }
};

/// The box that holds a renderer's mesh in any pose.
Bounds ReachOf(const MeshRenderer& renderer);

/// Gathers what is to be drawn, joining repeats into instanced batches. Good for the current frame only.
class DrawList {
public:
    void Add(const MeshRenderer& renderer);
    /// A mesh that is in world space already.
    void Add(const Mesh& mesh, const Material& material);

    /// Opaque batches from near to far, so that little is shaded in vain; then translucent ones from far to near.
    std::vector<Batch> TakeSorted(Vec3 eye);

private:
    using RepeatKey = std::tuple<const Mesh*, int, const Material*, bool>;

    void Join(Batch batch);

    std::vector<Batch> _batches;
    std::map<RepeatKey, std::size_t> _openBatches;
};

} // namespace underbunk
