/*
 * Places a mesh and its materials at a node, taking both from one part of a model, or from the
 * constructor. Materials are shared until OwnMaterial swaps in a private copy, and the world box
 * is worked out again only when the node's pose or the mesh has changed.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/io/Content.h"
#include "engine/render/model/Model.h"

namespace underbunk {

MeshRenderer::MeshRenderer(std::shared_ptr<const Mesh> mesh, SharedMaterial material)
    : _mesh(std::move(mesh)), _materials{std::move(material)} {}

void MeshRenderer::Describe(Fields& fields) {
    TakeFromModel(fields);
    fields.Optional("materials", _materials);
    if (const auto color = fields.Claim("color")) {
        // Comes after "materials", so it tints those too, and goes through OwnMaterial because the
        // model's materials are shared with others.
        for (int index = 0; index < MaterialCount(); ++index) OwnMaterial(index).SetColor(color->As<Color>());
    }
}

void MeshRenderer::TakeFromModel(Fields& fields) {
    std::string path;
    int index = 0;
    fields.Required("model", path);
    fields.Optional("part", index);
    const auto& model = Content::Load<Model>(path);
    if (index < 0 || index >= std::ssize(model.parts) || !model.parts[index].mesh) fields.Fail("that part has no mesh");

    const Model::Part& part = model.parts[index];
    _mesh = part.mesh;
    _materials = part.materials;
    if (part.joints.empty()) return;
    const std::vector<Ref<Node>> nodes = model.NodesOfCopy(GetNode(), index);
    // Joints are numbers of parts, and nodes has the copied node of each part at the same number.
    for (const int joint : part.joints) _joints.push_back(nodes[joint]);
    _inverseBindMatrices = part.inverseBindMatrices;
}

void MeshRenderer::SetMaterial(SharedMaterial material, int index) { _materials.at(index) = std::move(material); }

Material& MeshRenderer::OwnMaterial(int index) {
    SharedMaterial& current = _materials.at(index);
    if (!current) throw std::out_of_range(GetNode().Path() + " has an empty place for a material");
    std::erase_if(_ownMaterials, [](const std::weak_ptr<Material>& own) { return own.expired(); });
    // The list remembers which materials are this renderer's copies and gives back non-const
    // access to them. Weak entries let a copy die once no place holds it; one that was kept and
    // put back is recognised and not copied again.
    for (const std::weak_ptr<Material>& own : _ownMaterials) {
        if (own.lock() == current) return *own.lock();
    }
    const std::shared_ptr<Material> copy = current->Copy();
    _ownMaterials.push_back(copy);
    current = copy;
    return *copy;
}

const Bounds& MeshRenderer::WorldBounds() const {
    const std::pair versions(GetNode().PoseVersion(), _mesh ? _mesh->Version() : 0);
    if (versions != _versionsOfBounds) {
        _versionsOfBounds = versions;
        _worldBounds = (_mesh ? _mesh->LocalBounds() : Bounds()).Transformed(GetNode().WorldMatrix());
    }
    return _worldBounds;
}

std::vector<Mat4> MeshRenderer::JointMatrices() const {
    std::vector<Mat4> matrices;
    matrices.reserve(_joints.size());
    for (std::size_t index = 0; index < _joints.size(); ++index) {
        const Ref<Node>& joint = _joints[index];
        // A joint whose node is gone falls back to the renderer's own matrix, which leaves its
        // vertices where the unskinned mesh has them.
        matrices.push_back(joint ? joint->WorldMatrix() * _inverseBindMatrices[index] : GetNode().WorldMatrix());
    }
    return matrices;
}

} // namespace underbunk
