#pragma once

#include "engine/base/Ref.h"
#include "engine/io/Json.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/model/Clip.h"
#include "engine/scene/Node.h"

#include <memory>
#include <string>
#include <vector>

namespace underbunk {

/// A .glb file in game space. Content uses it as a template; docs/rendering.md tells how.
struct Model {
    static constexpr int MaxJoints = 24;

    struct Part {
        std::string name;
        LocalPose rest;
        int depth = 0; ///< 0 for the root.
        std::vector<int> children;
        std::string sceneData; ///< JSON to lay over the node, or empty.

        std::shared_ptr<const Mesh> mesh;
        std::vector<SharedMaterial> materials;
        std::vector<int> joints;
        std::vector<Mat4> inverseBindMatrices;
    };

    /// Use Content::Load, which reads each file once. Throws ContentError.
    explicit Model(const std::string& path);

    /// The Blueprint importer of ".glb" files.
    static Json Import(const std::string& path);

    /// The node of each part, in the copy of this model that has the given node as the given part.
    /// Throws ContentError when the nodes are not such a copy.
    std::vector<Ref<Node>> NodesOfCopy(Node& node, int part) const;

    std::vector<Part> parts; ///< The root first, and parents before their children.
    std::vector<Clip> clips;
};

} // namespace underbunk
