/*
 * Turns renderers and loose meshes into batches and puts them in drawing order. Both forms of Add
 * build one batch for each section and hand it to Join, which merges it into an open batch or
 * appends it. TakeSorted gives the list away and leaves the object empty for new additions.
 */
#include "engine/render/drawing/DrawList.h"

#include "engine/render/model/Model.h"

#include <algorithm>

namespace underbunk {
namespace {

/// Instances use the shader's room for joints.
constexpr std::size_t MaxInstances = Model::MaxJoints;

// The order of these values is the drawing order, as the sort compares them before the distance.
enum class Turn : std::uint8_t { Opaque, Dirt, Translucent };

std::pair<Turn, float> SortKeyOf(const Batch& batch, Vec3 eye) {
    // The minus sign reverses the order: a pane 9 away gets -9 and comes before one 2 away at -2.
    if (batch.IsTranslucent()) return {Turn::Translucent, -glm::distance(eye, batch.bounds.center)};
    // A pixel of dirt costs many times any other, so none is shaded that a floor would cover afterwards.
    const Turn turn = batch.material->GetSurface().shader == Shader::Dirt ? Turn::Dirt : Turn::Opaque;
    // By the far corner: what stands in a room comes before the room, and that before the yard round it.
    return {turn, glm::length(glm::abs(batch.bounds.center - eye) + batch.bounds.extents)};
}

} // namespace

Bounds ReachOf(const MeshRenderer& renderer) {
    const Bounds& rest = renderer.WorldBounds();
    if (!renderer.IsSkinned()) return rest;
    constexpr float RoomToMove = 1.4f;
    // The longest half side counts on every axis, since a limb may swing any way: half sides of
    // 0.3, 0.9 and 0.2 become 1.26 each.
    return {rest.center, Vec3(RoomToMove * std::max({rest.extents.x, rest.extents.y, rest.extents.z}))};
}

void DrawList::Add(const MeshRenderer& renderer) {
    const Mesh* mesh = renderer.GetMesh();
    if (!mesh) return;
    const Mat4& matrix = renderer.GetNode().WorldMatrix();
    // A section without a material of the same index is left out, as is one whose slot is empty.
    const std::size_t sectionCount = std::min(mesh->Sections().size(), renderer.Materials().size());
    for (std::size_t index = 0; index < sectionCount; ++index) {
        if (!renderer.Materials()[index]) continue;
        Join({.mesh = mesh,
              .section = mesh->Sections()[index],
              .material = renderer.Materials()[index].get(),
              .matrices = renderer.IsSkinned() ? renderer.JointMatrices() : std::vector{matrix},
              .isSkinned = renderer.IsSkinned(),
              .isMirrored = glm::determinant(glm::mat3(matrix)) < 0,
              .bounds = ReachOf(renderer)});
    }
}

void DrawList::Add(const Mesh& mesh, const Material& material) {
    for (const Mesh::Section& section : mesh.Sections()) {
        Join({.mesh = &mesh,
              .section = section,
              .material = &material,
              .matrices = {Mat4()},
              .bounds = mesh.LocalBounds()});
    }
}

void DrawList::Join(Batch batch) {
    // The matrices of a skin are its joints, so it can't take in a second instance.
    if (!batch.isSkinned) {
        const RepeatKey key(batch.mesh, batch.section.firstIndex, batch.material, batch.isMirrored);
        // For a new key this notes the index that the batch is about to get; for a known one it
        // changes nothing and finds the earlier batch.
        const auto [open, isFirst] = _openBatches.emplace(key, _batches.size());
        if (!isFirst && _batches[open->second].matrices.size() < MaxInstances) {
            Batch& earlier = _batches[open->second];
            earlier.matrices.push_back(batch.matrices.front());
            // The box must grow with the instances, because the sort goes by it.
            earlier.bounds = Bounds::Between(glm::min(earlier.bounds.Min(), batch.bounds.Min()),
                                             glm::max(earlier.bounds.Max(), batch.bounds.Max()));
            return;
        }
        // The earlier batch is full, so later repeats join the new one.
        open->second = _batches.size();
    }
    _batches.push_back(std::move(batch));
}

std::vector<Batch> DrawList::TakeSorted(Vec3 eye) {
    std::ranges::sort(_batches, {}, [eye](const Batch& batch) { return SortKeyOf(batch, eye); });
    // The indices point into the list that is given away next, so they must go with it.
    _openBatches.clear();
    return std::exchange(_batches, {});
}

} // namespace underbunk
