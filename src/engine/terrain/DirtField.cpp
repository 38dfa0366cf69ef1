/*
 * Stores dirt as signed distances in bytes, negative inside, with one bit per sample in _solidRows
 * that says whether it is dirt. Apply turns a Carve into a Brush, takes the box it reaches and
 * lets ApplyToRow blend each row towards its target and update the bits. SetLayer overwrites a
 * layer and rebuilds its bits; SignedDistance interpolates between the samples.
 */
#include "engine/terrain/DirtField.h"

#include "engine/base/Random.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace underbunk {
namespace {

constexpr float FarthestDistance = DirtField::Reach;
constexpr float ScoopRadius = 0.3f / DirtField::VoxelSize;

std::int8_t ToSample(float voxels) {
    // Shifted to be positive, so that cutting off the fraction rounds.
    constexpr int Shift = 128;
    const float steps = std::clamp(voxels, -FarthestDistance, FarthestDistance) * DirtField::StepsPerVoxel;
    // -0.99 voxels is -39.6 steps: shifted 88.9, cut to 88, shifted back -40.
    return static_cast<std::int8_t>(static_cast<int>(steps + (Shift + 0.5f)) - Shift);
}

// The surfaces lie half-way between layers: y 0 and 88 give 0.5, in the air, while y 1 and 87 give
// -0.5, in dirt.
float UntouchedDistance(int y) {
    const auto height = static_cast<float>(y);
    return std::max(height - (DirtField::Size.y - 1.5f), 0.5f - height);
}

/// A repeating pattern of lumps, a few centimetres high, so that a cut looks dug and not turned.
class Lumps {
public:
    Lumps() {
        RandomStream random;
        for (float& height : _heights) height = random.Range(-1.2f, 1.2f);
        for (const Voxel& step : {Voxel(1, 0, 0), Voxel(0, 1, 0), Voxel(0, 0, 1)}) BlurAlong(step);
    }

    /// In voxels.
    float At(Voxel voxel) const { return _heights[IndexOf(voxel)]; }

private:
    static constexpr int Period = 16;

    static std::size_t IndexOf(Voxel voxel) {
        // Wraps negative coordinates too: -1 becomes 15 and 16 becomes 0. This needs a Period that
        // is a power of two.
        voxel &= Period - 1;
        return (static_cast<std::size_t>(voxel.y) * Period + voxel.z) * Period + voxel.x;
    }

    void BlurAlong(Voxel step) {
        const Lumps sharp = *this;
        for (int index = 0; index < std::ssize(_heights); ++index) {
            const Voxel voxel(index, index / Period, index / (Period * Period));
            _heights[IndexOf(voxel)] = (sharp.At(voxel - step) + 2 * sharp.At(voxel) + sharp.At(voxel + step)) / 4;
        }
    }

    std::array<float, std::size_t{Period} * Period * Period> _heights{};
};

// Gives the first sample at or after a coordinate, and so serves as both the start and the
// excluded end: 2.3 to 5.7 becomes 3 to 6, which is samples 3, 4 and 5.
int ClampToGrid(float coordinate, int size) {
    return static_cast<int>(std::clamp(std::ceil(coordinate), 0.0f, static_cast<float>(size)));
}

} // namespace

/// A carve in the grid's units: a cube, which for a sphere has no size, grown by a radius.
class DirtField::Brush {
public:
    Brush(const Carve& carve, const DirtField& field)
        : action(carve.action), opacity(std::min(carve.opacity, 1.0f)), _center(field.ToGrid(carve.position)) {
        const float size = carve.size / VoxelSize;
        // A rounded cube of size 1 m is 8 voxels: a radius of 3.2 round a half side of 4.8.
        _radius = carve.brush == TerrainBrush::Sphere ? size : size * 0.4f;
        _halfSide = size - _radius;
        _sinksShaft = action == TerrainAction::PaintHoles && _center.y - size <= field._crustTop;
        const std::optional<float> hardGround = field._strata.HardGroundFor(carve.size);
        if (carve.textureIndex != Carve::ToolMarks || !hardGround) return;
        _hardGround = field.ToGrid({0, *hardGround, 0}).y;
        _scoopDepth = field._strata.ScoopDepth(carve.size, carve.position.y) / VoxelSize;
    }

    VoxelBox Reached() const {
        // Samples outside the brush hold their distance to its surface, so they can change as far
        // as Reach voxels beyond it.
        const float reach = _halfSide + _radius + FarthestDistance;
        VoxelBox box;
        for (int axis = 0; axis < 3; ++axis) {
            box.min[axis] = ClampToGrid(_center[axis] - reach, Size[axis]);
            box.max[axis] = ClampToGrid(_center[axis] + reach, Size[axis]);
        }
        if (_sinksShaft) box.min.y = 0;
        return box;
    }

    /// Calls the visitor with each X of the row that is in reach, and how deep in the brush it lies.
    template <class Visitor>
    void ForEachInRow(int y, int z, Visitor visit) const {
        // Below the centre a shaft ignores height, which turns the brush into a column.
        const float up = _sinksShaft && static_cast<float>(y) < _center.y ? 0 : Beyond(y, _center.y);
        const float ahead = Beyond(z, _center.z);
        const float offAxis = up * up + ahead * ahead;
        const float room = (_radius + FarthestDistance) * (_radius + FarthestDistance) - offAxis;
        if (!(room > 0)) return;
        const float reach = _halfSide + std::sqrt(room);
        const int end = ClampToGrid(_center.x + reach, Size.x);
        for (int x = ClampToGrid(_center.x - reach, Size.x); x < end; ++x) {
            const float across = Beyond(x, _center.x);
            // Positive inside: for a sphere with a radius of 8, a sample 5 from the centre gives
            // 3, one 10 away gives -2.
            visit(x, _radius - std::sqrt(across * across + offAxis));
        }
    }

    /// What hard ground leaves of a cut of this depth: at least a scoop round the brush's centre.
    float Resisted(float cut, float depth, int y, std::int8_t sample) const {
        if (!_hardGround) return cut;
        const float offCentre = (_radius - depth) / ScoopRadius;
        const float scoop = _scoopDepth * std::max(1 - offCentre * offCentre, 0.0f);
        // The cut stops at the hard ground, but a stroke still lifts the sample by at least the
        // scoop: from -40, or -1 voxel, a scoop of 0.5 gives -0.5.
        return std::max(std::min(cut, static_cast<float>(y) - *_hardGround),
                        static_cast<float>(sample) / StepsPerVoxel + scoop);
    }

    TerrainAction action;
    float opacity;

private:
    float Beyond(int coordinate, float center) const {
        return std::max(std::abs(static_cast<float>(coordinate) - center) - _halfSide, 0.0f);
    }

    Vec3 _center;
    float _radius = 0;
    float _halfSide = 0;
    std::optional<float> _hardGround; ///< Its height.
    float _scoopDepth = 0;
    bool _sinksShaft = false; ///< Straight down through the crust, as wide as the brush.
};

// Sample 0 lies half a voxel under the corner, so that the underside, at 0.5 in the grid, meets
// the corner's height. A crust of 0.25 m then ends at 2.5.
DirtField::DirtField(Vec3 corner, float crustThickness, Strata strata)
    : _origin(corner + Vec3(0.5f, -0.5f, 0.5f) * VoxelSize), _crustTop(0.5f + crustThickness / VoxelSize),
      _strata(std::move(strata)) {
    for (int y = 0; y < Size.y; ++y) {
        const std::int8_t sample = ToSample(UntouchedDistance(y));
        _samples.insert(_samples.end(), LayerLength, sample);
        _solidRows.insert(_solidRows.end(), Size.z, sample < 0 ? ~std::uint64_t{0} : 0);
    }
}

std::optional<VoxelBox> DirtField::Apply(const Carve& carve) {
    constexpr float Absurd = 1e6f;
    // These tests are phrased so that a NaN in position, size or opacity is refused as well.
    const bool isSane = glm::length(carve.position) < Absurd && carve.size < Absurd;
    if (!isSane || !(carve.size > 0) || !(carve.opacity > 0)) return std::nullopt;

    const Brush brush(carve, *this);
    const VoxelBox reached = brush.Reached();
    bool hasChanged = false;
    for (int y = reached.min.y; y < reached.max.y; ++y) {
        for (int z = reached.min.z; z < reached.max.z; ++z) hasChanged |= ApplyToRow(brush, y, z);
    }
    return hasChanged ? std::optional(reached) : std::nullopt;
}

bool DirtField::ApplyToRow(const Brush& brush, int y, int z) {
    static const Lumps lumps;
    // A dig raises no sample beyond its distance to the crust: at y 2 with a crust top of 2.5 the
    // limit is -0.5, still dirt.
    const float deepest = brush.action == TerrainAction::Dig ? static_cast<float>(y) - _crustTop : FarthestDistance;
    const std::int8_t untouched = ToSample(UntouchedDistance(y));
    const std::span row(&_samples[IndexOf({0, y, z})], Size.x);
    std::uint64_t solids = SolidRow(y, z);
    bool hasChanged = false;
    brush.ForEachInRow(y, z, [&](int x, float depth) {
        const std::int8_t before = row[x];
        const float cut = brush.Resisted(depth + lumps.At({x, y, z}), depth, y, before);
        // A reset lowers samples in the brush, though not below untouched, so the outer air layers
        // stay air. The other actions never lower one, so a cut puts no dirt back.
        const std::int8_t target = brush.action == TerrainAction::Reset
                                       ? std::max(untouched, std::min(before, ToSample(-depth)))
                                       : std::max(before, ToSample(std::min(cut, deepest)));
        if (target == before) return;
        row[x] =
            static_cast<std::int8_t>(before + static_cast<int>(static_cast<float>(target - before) * brush.opacity));
        // Flips bit x when the sample crosses between dirt and air, which keeps _solidRows in
        // step.
        solids ^= std::uint64_t{(before < 0) != (row[x] < 0)} << x;
        hasChanged = true;
    });
    _solidRows[RowOf(y, z)] = solids;
    return hasChanged;
}

float DirtField::SignedDistance(Vec3 point) const {
    const Vec3 wanted = ToGrid(point);
    const Vec3 inside = glm::clamp(wanted, Vec3(0), Vec3(Size - 1));
    // Kept one short of the edge, as the next sample is read too: x 63 becomes cell 62 with
    // fraction 1.
    const Voxel cell = glm::clamp(Voxel(inside), Voxel(0), Size - 2);
    const Vec3 fraction = inside - Vec3(cell);
    const auto alongX = [&](int up, int ahead) {
        const Voxel left = cell + Voxel(0, up, ahead);
        return glm::mix(static_cast<float>(At(left)), static_cast<float>(At(left + Voxel(1, 0, 0))), fraction.x);
    };
    const float steps = glm::mix(glm::mix(alongX(0, 0), alongX(0, 1), fraction.z),
                                 glm::mix(alongX(1, 0), alongX(1, 1), fraction.z), fraction.y);

    const Vec3 beyond = glm::abs(wanted - inside);
    float voxels = steps / StepsPerVoxel + beyond.y;
    // The sides end half a voxel past the last sample: 0.2 aside can still be dirt, 2 aside is at
    // least 1.5 into the air.
    if (const float aside = std::max(beyond.x, beyond.z); aside > 0) voxels = std::max(voxels, aside - 0.5f);
    return std::min(voxels, FarthestDistance) * VoxelSize;
}

void DirtField::SetLayer(int y, Layer samples) {
    std::ranges::copy(samples, &_samples[IndexOf({0, y, 0})]);
    for (int z = 0; z < Size.z; ++z) FindSolidsInRow(y, z);
}

// Looks at the samples and keeps no history: a layer that is fully reset counts as untouched
// again.
bool DirtField::IsLayerUntouched(int y) const {
    return std::ranges::count(GetLayer(y), ToSample(UntouchedDistance(y))) == LayerLength;
}

void DirtField::FindSolidsInRow(int y, int z) {
    std::uint64_t solids = 0;
    for (int x = 0; x < Size.x; ++x) solids |= std::uint64_t{At({x, y, z}) < 0} << x;
    _solidRows[RowOf(y, z)] = solids;
}

} // namespace underbunk
