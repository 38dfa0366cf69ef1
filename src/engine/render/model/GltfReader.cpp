/*
 * Converts a binary glTF file into a Model, mirroring X on the way from glTF's space to the
 * engine's. ModelReader converts the materials, then walks the scene's nodes into a flat list of
 * parts, with MeshGatherer joining the primitives of each mesh. Skins and clips come last, because
 * they refer to nodes by number and need the finished map from node to part. Errors on the way are
 * thrown as exceptions, to which ReadGltf adds the path.
 */
#include "engine/render/model/GltfReader.h"

#include "engine/io/Content.h"
#include "engine/render/LinearColor.h"
#include "engine/render/model/GltfFile.h"
#include "engine/render/model/Model.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <map>

namespace underbunk {
namespace {

constexpr Vec4 MirrorPosition{-1, 1, 1, 1};
// For quaternions stored as x, y, z, w. Mirroring X keeps turns about X and reverses those about Y
// and Z.
constexpr Vec4 MirrorRotation{1, -1, -1, 1};

// Components that the file leaves out keep the fallback's value.
Vec4 ToVector(const std::vector<double>& numbers, Vec4 fallback) {
    for (int axis = 0; axis < std::min<int>(numbers.size(), 4); ++axis)
        fallback[axis] = static_cast<float>(numbers[axis]);
    return fallback;
}

template <class Integer>
std::array<Integer, 4> Quantize(Vec4 values, float scale) {
    const glm::vec<4, Integer> rounded(
        glm::clamp<4, float>(values * scale + 0.5f, 0, std::numeric_limits<Integer>::max()));
    return {rounded.x, rounded.y, rounded.z, rounded.w};
}

LocalPose RestPoseOf(const tinygltf::Node& node) {
    // A matrix is refused because a LocalPose holds position, rotation and scale apart, as clips
    // need them.
    if (!node.matrix.empty()) throw std::runtime_error(node.name + " is placed by a matrix");
    const Vec4 rotation = ToVector(node.rotation, {0, 0, 0, 1}) * MirrorRotation;
    return {ToVector(node.translation, {}) * MirrorPosition, Quat(rotation.w, rotation.x, rotation.y, rotation.z),
            ToVector(node.scale, Vec4(1))};
}

// The factors in glTF are linear, while Material takes colours that the painter makes linear
// again, hence FromLinear. Alpha is no colour and passes unchanged.
SharedMaterial ToMaterial(const tinygltf::Material& source) {
    const Vec3 emission = ToVector(source.emissiveFactor, {});
    const Vec4 color = ToVector(source.pbrMetallicRoughness.baseColorFactor, Vec4(1));
    const auto material = std::make_shared<Material>(Material::Surface{
        .emission = FromLinear(emission),
        .isTranslucent = source.alphaMode == "BLEND",
        .isMetal = source.pbrMetallicRoughness.metallicFactor > 0.5,
    });
    material->SetColor(FromLinear(color).WithAlpha(color.a));
    material->SetKeyword(Material::EmissionKeyword, !IsZero(emission));
    return material;
}

/// Joins the primitives of one glTF mesh as the sections of a Mesh.
class MeshGatherer {
public:
    // Appends one primitive as one section. A missing attribute arrives as an empty list, and the
    // Add methods decide whether that is allowed. A primitive without indices has accessor -1,
    // which makes Numbers throw.
    void Add(const GltfFile& file, const tinygltf::Primitive& primitive) {
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES) throw std::runtime_error("a mesh is not made of triangles");
        const auto attribute = [&](const std::string& name) {
            const auto found = primitive.attributes.find(name);
            return found == primitive.attributes.end() ? std::vector<Vec4>() : file.Vectors(found->second);
        };
        // Taken before the vertices are added: indices in the file count from the primitive's own
        // first vertex, so after 24 earlier vertices its index 0 becomes 24.
        const std::size_t firstVertex = _vertices.size();
        AddVertices(attribute("POSITION"), attribute("NORMAL"), attribute("COLOR_0"));
        AddJoints(attribute("JOINTS_0"), attribute("WEIGHTS_0"));
        AddTriangles(file.Numbers(primitive.indices), firstVertex);
    }

    // Call it once, after the last Add, since it moves the lists away. Joints match vertices by
    // position in the list, so either all vertices have them or none.
    std::shared_ptr<const Mesh> Finish() {
        if (!_joints.empty() && _joints.size() != _vertices.size())
            throw std::runtime_error("a mesh is skinned in part");
        const auto mesh = std::make_shared<Mesh>();
        mesh->Set(std::move(_vertices), std::move(_indices), std::move(_sections), std::move(_joints));
        return mesh;
    }

private:
    void AddVertices(const std::vector<Vec4>& positions, const std::vector<Vec4>& normals, std::vector<Vec4> colors) {
        if (normals.size() != positions.size()) throw std::runtime_error("a mesh has no normals");
        // Vertices without a colour become white.
        colors.resize(positions.size(), Vec4(1));
        _vertices.reserve(_vertices.size() + positions.size());
        for (std::size_t index = 0; index < positions.size(); ++index) {
            _vertices.push_back({positions[index] * MirrorPosition, normals[index] * MirrorPosition,
                                 Quantize<std::uint16_t>(colors[index], Vertex::Full)});
        }
    }

    void AddJoints(const std::vector<Vec4>& joints, const std::vector<Vec4>& weights) {
        for (std::size_t index = 0; index < joints.size(); ++index) {
            // Keeps joint numbers below Model::MaxJoints, the same limit that AddSkin puts on a
            // skin.
            const Vec4 known = glm::min(joints[index], Vec4(Model::MaxJoints - 1));
            // Weights from 0 to 1 become 0 to 255. A vertex with joints but no weights makes at()
            // throw.
            _joints.push_back({Quantize<std::uint8_t>(known, 1), Quantize<std::uint8_t>(weights.at(index), 255)});
        }
    }

    void AddTriangles(const std::vector<float>& corners, std::size_t firstVertex) {
        // Records where this primitive's indices start and how many there are. Sections follow the
        // order of the primitives, as does the list of materials in AddMesh.
        _sections.push_back({static_cast<int>(_indices.size()), static_cast<int>(corners.size())});
        for (std::size_t first = 0; first < corners.size(); first += 3) {
            // The mirror turns every triangle over, and this order turns it back.
            for (const std::size_t corner : {first, first + 2, first + 1}) {
                // If the count is no multiple of 3, at() throws at the incomplete last triangle.
                _indices.push_back(firstVertex + static_cast<std::uint32_t>(corners.at(corner)));
                if (_indices.back() >= _vertices.size()) throw std::runtime_error("a triangle lacks a vertex");
            }
        }
    }

    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Mesh::Section> _sections;
    std::vector<VertexJoints> _joints;
};

class ModelReader {
public:
    ModelReader(const std::string& bytes, Model& model) : _file(bytes), _document(_file.Document()), _model(model) {}

    // The order matters: AddMesh looks materials up by number, and a skin or a clip may name any
    // node, even one that comes after the node it belongs to.
    void Read(const std::string& fileName) {
        std::ranges::transform(_document.materials, std::back_inserter(_materials), ToMaterial);
        // A file that names no default scene has -1 here and gets its first scene.
        const std::vector<int>& topNodes = _document.scenes.at(std::max(_document.defaultScene, 0)).nodes;
        if (topNodes.size() == 1) {
            AddPart(topNodes.front(), 0);
        } else {
            // Several top nodes, or none, are gathered under an extra root at index 0, which
            // stands for no glTF node.
            _model.parts.push_back({.name = fileName});
            AddChildren(0, topNodes);
        }
        for (const auto& [node, part] : _partOfNode) AddSkin(_document.nodes[node], _model.parts[part]);
        for (const tinygltf::Animation& animation : _document.animations) AddClip(animation);
    }

private:
    // Adds a node and everything below it, parents ahead of their children, and returns the new
    // part's index.
    int AddPart(int nodeIndex, int depth) {
        const tinygltf::Node& node = _document.nodes.at(nodeIndex);
        const int index = static_cast<int>(_model.parts.size());
        // Meeting a node again means two parents or a loop. Throwing here also ends the recursion
        // that a loop would cause.
        if (!_partOfNode.emplace(nodeIndex, index).second) throw std::runtime_error(node.name + " has two parents");

        Model::Part& part = _model.parts.emplace_back();
        part.name = node.name.empty() ? "Node" + std::to_string(nodeIndex) : node.name;
        part.rest = RestPoseOf(node);
        part.depth = depth;
        if (node.extras.Has("node")) part.sceneData = node.extras.Get("node").Get<std::string>();
        if (node.mesh >= 0) AddMesh(node.mesh, part);
        // Must stay last: adding children can move the vector's contents, which leaves the
        // reference to this part dangling.
        AddChildren(index, node.children);
        return index;
    }

    void AddChildren(int parent, const std::vector<int>& nodes) {
        for (const int node : nodes) {
            // The child is added before its parent is looked up again, because AddPart may move
            // all parts.
            const int child = AddPart(node, _model.parts[parent].depth + 1);
            _model.parts[parent].children.push_back(child);
        }
    }

    void AddMesh(int meshIndex, Model::Part& part) {
        const std::vector<tinygltf::Primitive>& primitives = _document.meshes.at(meshIndex).primitives;
        // Nodes that use the same glTF mesh share one Mesh; an empty slot means that it has not
        // been gathered yet.
        std::shared_ptr<const Mesh>& mesh = _meshes[meshIndex];
        if (!mesh) {
            MeshGatherer gatherer;
            for (const tinygltf::Primitive& primitive : primitives) gatherer.Add(_file, primitive);
            mesh = gatherer.Finish();
        }
        part.mesh = mesh;
        for (const tinygltf::Primitive& primitive : primitives) {
            part.materials.push_back(primitive.material < 0 ? _plainMaterial : _materials.at(primitive.material));
        }
    }

    void AddSkin(const tinygltf::Node& node, Model::Part& part) const {
        // A skin has no effect without a mesh whose vertices name joints.
        if (node.skin < 0 || !part.mesh || part.mesh->Joints().empty()) return;
        const tinygltf::Skin& skin = _document.skins.at(node.skin);
        if (skin.joints.size() > Model::MaxJoints) throw std::runtime_error(node.name + " has too many joints");
        const std::vector<float> numbers = _file.Numbers(skin.inverseBindMatrices);
        // Each matrix takes 16 floats, so 2 joints need 32.
        if (numbers.size() < skin.joints.size() * 16) throw std::runtime_error(node.name + " lacks a bind matrix");

        Mat4 mirror;
        mirror[0][0] = -1;
        for (std::size_t joint = 0; joint < skin.joints.size(); ++joint) {
            // Vertices name joints by their place in this list, so its order must be kept. A joint
            // outside the scene has no part, and at() throws.
            part.joints.push_back(_partOfNode.at(skin.joints[joint]));
            // Mirrors into glTF's space, applies the matrix and mirrors back: a shift of 2 along X
            // becomes -2.
            part.inverseBindMatrices.push_back(mirror * glm::make_mat4(&numbers[joint * 16]) * mirror);
        }
    }

    void AddClip(const tinygltf::Animation& animation) {
        Clip& clip = _model.clips.emplace_back(Clip{.name = animation.name});
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            clip.tracks.push_back(ToTrack(channel, animation.samplers.at(channel.sampler)));
            // The clip lasts until the latest last key: tracks ending at 1 and 1.5 seconds give
            // 1.5. Numbers refuses empty accessors, so there is always a last key.
            clip.duration = std::max(clip.duration, clip.tracks.back().times.back());
        }
    }

    Track ToTrack(const tinygltf::AnimationChannel& channel, const tinygltf::AnimationSampler& sampler) const {
        Track track{.node = _partOfNode.at(channel.target_node),
                    .property = Track::Property::Scale,
                    .times = _file.Numbers(sampler.input),
                    .values = _file.Vectors(sampler.output)};
        // Cubic splines store three values per key, so 10 keys come with 30 values and are
        // refused.
        if (track.values.size() != track.times.size()) throw std::runtime_error("a clip is not linear");
        // Scale has no direction, so mirroring leaves it as it is.
        if (channel.target_path == "scale") return track;

        const bool isRotation = channel.target_path == "rotation";
        track.property = isRotation ? Track::Property::Rotation : Track::Property::Position;
        for (Vec4& value : track.values) value *= isRotation ? MirrorRotation : MirrorPosition;
        return track;
    }

    // Must be declared before _document, which refers into it and is initialised in order of
    // declaration.
    GltfFile _file;
    const tinygltf::Model& _document;
    Model& _model;
    std::map<int, int> _partOfNode;
    std::map<int, std::shared_ptr<const Mesh>> _meshes;
    std::vector<SharedMaterial> _materials;
    SharedMaterial _plainMaterial = std::make_shared<Material>();
};

} // namespace

// Adds to the model in place, so it is complete only if this returns without throwing.
void ReadGltf(const std::string& path, Model& model) {
    const std::string bytes = Content::Read(path);
    // "models/Bed.glb" gives "Bed" as the root's name. Without a slash, rfind's npos plus 1 wraps
    // to 0 and the whole path is kept.
    const std::string fileName = path.substr(path.rfind('/') + 1);
    try {
        ModelReader(bytes, model).Read(fileName.substr(0, fileName.rfind('.')));
    } catch (const std::exception& failure) {
        throw ContentError(path + ": " + failure.what());
    }
}

} // namespace underbunk
