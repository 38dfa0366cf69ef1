#pragma once

#include "engine/base/Math.h"
#include "engine/terrain/Carve.h"
#include "engine/terrain/Strata.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace underbunk {

using Voxel = glm::ivec3;

/// The samples from min up to, but without, max.
struct VoxelBox {
    Voxel min;
    Voxel max;

    bool Intersects(const VoxelBox& other) const {
        return glm::all(glm::lessThan(min, other.max)) && glm::all(glm::lessThan(other.min, max));
    }
};

/// The distance to the dirt's surface, sampled on a grid over 8 x 10.875 x 8 metres. The lowest and
/// the highest layer lie in the air, so that the dirt has a top and an underside; at the sides it just ends.
class DirtField {
public:
    static constexpr float VoxelSize = 0.125f;
    /// A row along X is as long as a word, so that the surface is found with bit operations.
    static constexpr Voxel Size{64, 89, 64};
    static constexpr int LayerLength = Size.x * Size.z;
    /// A sample counts in these parts of a voxel, as far as Reach voxels either way.
    static constexpr int StepsPerVoxel = 40;
    static constexpr int Reach = 3;

    using Layer = std::span<const std::int8_t, LayerLength>;

    /// Untouched dirt, from its lowest corner. Digging leaves the crust at its bottom.
    DirtField(Vec3 corner, float crustThickness, Strata strata = {});

    /// The samples that may have changed; absent when none has.
    std::optional<VoxelBox> Apply(const Carve& carve);

    const Strata& GetStrata() const { return _strata; }

    /// Negative in dirt.
    int At(Voxel voxel) const { return _samples[IndexOf(voxel)]; }
    /// Bit X is set where there is dirt.
    std::uint64_t SolidRow(int y, int z) const { return _solidRows[RowOf(y, z)]; }
    /// In metres, for any point of the world.
    float SignedDistance(Vec3 point) const;

    Vec3 ToGrid(Vec3 point) const { return (point - _origin) / VoxelSize; }
    Vec3 ToWorld(Vec3 gridPoint) const { return _origin + gridPoint * VoxelSize; }

    Layer GetLayer(int y) const { return Layer(&_samples[IndexOf({0, y, 0})], LayerLength); }
    void SetLayer(int y, Layer samples);
    bool IsLayerUntouched(int y) const;

private:
    class Brush;

    static std::size_t RowOf(int y, int z) { return static_cast<std::size_t>(y) * Size.z + z; }
    static std::size_t IndexOf(Voxel voxel) { return RowOf(voxel.y, voxel.z) * Size.x + voxel.x; }

    bool ApplyToRow(const Brush& brush, int y, int z);
    void FindSolidsInRow(int y, int z);

    Vec3 _origin;
    float _crustTop; ///< In the grid.
    Strata _strata;
    std::vector<std::int8_t> _samples;
    std::vector<std::uint64_t> _solidRows;
};

} // namespace underbunk
