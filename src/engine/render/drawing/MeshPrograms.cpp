/*
 * Finds or compiles the shader program for a batch and loads its matrices. Prepare completes the
 * variant from the batch, gets the program from the cache and makes it current before setting
 * uniforms; callers then add their own. WarmUp fills the same cache ahead of need.
 */
#include "engine/render/drawing/MeshPrograms.h"

#include <array>

namespace underbunk {
namespace {

// Compiled in this order, one a call. A variant that isn't listed still works, but the frame that
// first needs it waits for the compiler.
constexpr std::array UsualVariants{
    ProgramVariant{.name = "lit"},
    ProgramVariant{.name = "lit", .isSkinned = true},
    ProgramVariant{.name = "lit", .isInstanced = true},
    ProgramVariant{.name = "lit", .isCracked = true},
    ProgramVariant{.name = "lit", .isShadowed = true},
    ProgramVariant{.name = "lit", .isSkinned = true, .isShadowed = true},
    ProgramVariant{.name = "lit", .isInstanced = true, .isShadowed = true},
    ProgramVariant{.name = "lit", .isCracked = true, .isShadowed = true},
    ProgramVariant{.name = "silhouette"},
    ProgramVariant{.name = "silhouette", .isSkinned = true},
    ProgramVariant{.name = "silhouette", .isInstanced = true},
    ProgramVariant{.name = "dirt"},
    ProgramVariant{.name = "dirt", .isCoarse = true},
    ProgramVariant{.name = "puff"},
    ProgramVariant{.name = "ghost"},
};

} // namespace

const gl::Program& MeshPrograms::Prepare(ProgramVariant variant, const Batch& batch, const Mat4& viewProjection) {
    // Whatever the caller put in these two fields is overwritten, so the shader always fits the
    // batch's matrices.
    variant.isSkinned = batch.isSkinned;
    variant.isInstanced = InstanceCountOf(batch) > 1;
    const gl::Program& program = Get(variant);
    program.Use();

    std::vector<Vec4> rows;
    rows.reserve(batch.matrices.size() * 3);
    for (const Mat4& matrix : batch.matrices) {
        // The last row of a placement is 0, 0, 0, 1 and needn't be sent: ten instances take 30
        // vectors, not 40.
        const Mat4 transposed = glm::transpose(matrix);
        rows.insert(rows.end(), {transposed[0], transposed[1], transposed[2]});
    }
    program.Set("u_Rows", rows);
    program.Set("u_ViewProjection", viewProjection);
    // Mirroring reverses the winding of the triangles, so culling would otherwise remove the wrong
    // side.
    glFrontFace(batch.isMirrored ? GL_CCW : GL_CW);
    return program;
}

void MeshPrograms::WarmUp() {
    if (_warmedUpCount < UsualVariants.size()) Get(UsualVariants[_warmedUpCount++]);
}

const gl::Program& MeshPrograms::Get(const ProgramVariant& variant) {
    // The references given out stay valid as programs are added, since a map doesn't move its
    // entries. The key keeps only a view of the name, whose text must outlive the map, as a
    // literal does.
    if (const auto found = _programs.find(variant); found != _programs.end()) return found->second;

    std::vector<std::string> defines;
    if (variant.isSkinned) defines.emplace_back("SKINNED");
    if (variant.isInstanced) defines.emplace_back("INSTANCED");
    if (variant.isCracked) defines.emplace_back("CRACKED");
    if (variant.isShadowed) defines.emplace_back("SHADOWED");
    if (variant.isCoarse) defines.emplace_back("COARSE");
    const std::string name(variant.name);
    return _programs.try_emplace(variant, name + ".vert", name + ".frag", defines).first->second;
}

} // namespace underbunk
