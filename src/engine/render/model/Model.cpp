/*
 * Turns a loaded model into the JSON of a node tree, and finds the nodes of such a tree again in a
 * scene. Import describes part 0 and, through its children, the parts below it. NodesOfCopy climbs
 * from one known node to the root and then pairs nodes with parts by child position, so both rest
 * on the order of Part::children.
 */
#include "engine/render/model/Model.h"

#include "engine/io/Content.h"
#include "engine/render/model/GltfReader.h"

#include <fmt/format.h>

namespace underbunk {
namespace {

Json ToList(Vec3 vector) { return {vector.x, vector.y, vector.z}; }

Json DescribePart(const Model& model, int index, const std::string& path) {
    const Model::Part& part = model.parts[index];
    const Quat rotation = part.rest.rotation;
    Json node{{"name", part.name},
              {"position", ToList(part.rest.position)},
              {"rotation", {rotation.x, rotation.y, rotation.z, rotation.w}},
              {"scale", ToList(part.rest.scale)}};
    if (part.mesh) node["components"]["MeshRenderer"] = {{"model", path}, {"part", index}};
    if (index == 0 && !model.clips.empty()) node["components"]["Animator"] = {{"model", path}};
    for (const int child : part.children) node["children"].push_back(DescribePart(model, child, path));
    if (part.sceneData.empty()) return node;

    // Parsing without exceptions turns broken text into a discarded value, which is no object and
    // so ends in the same error. "children" is refused because the patch below would replace the
    // model's own list whole.
    const Json sceneData = Json::parse(part.sceneData, nullptr, false);
    if (!sceneData.is_object() || sceneData.contains("children")) {
        throw ContentError(
            fmt::format("{}: the extra \"node\" of {} must be an object without children", path, part.name));
    }
    // Objects merge key by key, a null removes its key, and an array such as "position" is
    // replaced as a whole.
    node.merge_patch(sceneData);
    return node;
}

} // namespace

Model::Model(const std::string& path) { ReadGltf(path, *this); }

Json Model::Import(const std::string& path) { return DescribePart(Content::Load<Model>(path), 0, path); }

std::vector<Ref<Node>> Model::NodesOfCopy(Node& node, int part) const {
    const auto mismatch = [&] { return ContentError(node.Path() + " does not stand in a copy of its model"); };
    std::vector<Ref<Node>> nodes(parts.size());
    nodes[0] = &node;
    for (int depth = parts.at(part).depth; depth > 0; --depth) {
        nodes[0] = nodes[0]->Parent();
        if (!nodes[0]) throw mismatch();
    }
    // By position, not by name: content may rename a node, but adds its own children after the model's.
    for (std::size_t index = 0; index < parts.size(); ++index) {
        // Parents come before their children in parts, so nodes[index] is already filled when its
        // turn comes.
        const std::vector<int>& children = parts[index].children;
        if (nodes[index]->ChildCount() < std::ssize(children)) throw mismatch();
        for (int place = 0; place < std::ssize(children); ++place) nodes[children[place]] = &nodes[index]->Child(place);
    }
    return nodes;
}

} // namespace underbunk
