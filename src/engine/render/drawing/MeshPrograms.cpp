#include "engine/render/drawing/MeshPrograms.h"

namespace underbunk {

const gl::Program& MeshPrograms::Prepare(ProgramVariant variant, const Batch& batch, const Mat4& viewProjection) {
    variant.isSkinned = batch.isSkinned;
    variant.isInstanced = InstanceCountOf(batch) > 1;
    const gl::Program& program = Get(variant);
    program.Use();

    std::vector<Vec4> rows;
    rows.reserve(batch.matrices.size() * 3);
    for (const Mat4& matrix : batch.matrices) {
        const Mat4 transposed = glm::transpose(matrix);
        rows.insert(rows.end(), {transposed[0], transposed[1], transposed[2]});
    }
    program.Set("u_Rows", rows);
    program.Set("u_ViewProjection", viewProjection);
    glFrontFace(batch.isMirrored ? GL_CCW : GL_CW);
    return program;
}

const gl::Program& MeshPrograms::Get(const ProgramVariant& variant) {
    if (const auto found = _programs.find(variant); found != _programs.end()) return found->second;

    std::vector<std::string> defines;
    if (variant.isSkinned) defines.emplace_back("SKINNED");
    if (variant.isInstanced) defines.emplace_back("INSTANCED");
    if (variant.isCracked) defines.emplace_back("CRACKED");
    if (variant.isShadowed) defines.emplace_back("SHADOWED");
    const std::string name(variant.name);
    return _programs.try_emplace(variant, name + ".vert", name + ".frag", defines).first->second;
}

} // namespace underbunk
