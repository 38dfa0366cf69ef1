#pragma once

#include "engine/render/drawing/DrawList.h"
#include "engine/render/gl/Program.h"

#include <compare>
#include <map>
#include <string_view>

namespace underbunk {

/// Picks a pair of shaders, NAME.vert and NAME.frag, and what is defined for them.
struct ProgramVariant {
    std::string_view name;
    bool isSkinned = false;
    bool isInstanced = false;
    bool isCracked = false;
    bool isShadowed = false;
    bool isCoarse = false;

    auto operator<=>(const ProgramVariant&) const = default;
};

/// The programs that draw meshes, each compiled when it is warmed up or first needed.
class MeshPrograms {
public:
    /// Puts the program to use with the batch's matrices, and sets which way its triangles face.
    const gl::Program& Prepare(ProgramVariant variant, const Batch& batch, const Mat4& viewProjection);
    /// Compiles one more of the usual variants: called every frame, it is done before the game has loaded.
    void WarmUp();

private:
    const gl::Program& Get(const ProgramVariant& variant);

    std::map<ProgramVariant, gl::Program> _programs;
    std::size_t _warmedUpCount = 0;
};

/// How many times the batch shows its mesh.
inline int InstanceCountOf(const Batch& batch) { return batch.isSkinned ? 1 : static_cast<int>(batch.matrices.size()); }

} // namespace underbunk
