#pragma once

#include "engine/base/Ref.h"
#include "engine/render/Listed.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Node.h"

#include <memory>
#include <span>
#include <vector>

namespace underbunk {

/// Draws a mesh at its node, each section with the material of the same index; SetEnabled hides it.
/// A model gives one to every node that has a mesh, skinned or not. Content may lay "materials" (a
/// list) over the model's, or tint them all with a "color".
class MeshRenderer final : public Listed<MeshRenderer> {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<const Mesh> mesh, SharedMaterial material);

    void Describe(Fields& fields) override;

    /// Null when there is none.
    const Mesh* GetMesh() const { return _mesh.get(); }

    int MaterialCount() const { return static_cast<int>(_materials.size()); }
    /// To look at, or to keep and put back with SetMaterials.
    const std::vector<SharedMaterial>& Materials() const { return _materials; }
    void SetMaterials(std::vector<SharedMaterial> materials) { _materials = std::move(materials); }
    void SetMaterial(SharedMaterial material, int index = 0);
    /// To change: on the first call the material becomes a copy that only this renderer uses, and
    /// which lives while it does. Throws std::out_of_range.
    Material& OwnMaterial(int index = 0);

    /// The axis-aligned box round the mesh as it stands in the world, a skin in its rest pose.
    const Bounds& WorldBounds() const;

    bool IsSkinned() const { return !_joints.empty(); }
    /// For each joint, what takes a vertex of the skin into the world.
    std::vector<Mat4> JointMatrices() const;

private:
    void TakeFromModel(Fields& fields);

    std::shared_ptr<const Mesh> _mesh;
    std::vector<SharedMaterial> _materials;
    std::vector<std::weak_ptr<Material>> _ownMaterials;
    std::vector<Ref<Node>> _joints;
    std::span<const Mat4> _inverseBindMatrices;

    mutable Bounds _worldBounds;
    mutable std::pair<std::uint32_t, std::uint32_t> _versionsOfBounds;
};

} // namespace underbunk
