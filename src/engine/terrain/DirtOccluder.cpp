#include "engine/terrain/DirtOccluder.h"

#include <algorithm>
#include <functional>

namespace underbunk {
namespace {

/// A cell lies between eight samples.
constexpr Voxel LastCell{DirtField::Size.x - 2, DirtField::Size.y - 2, DirtField::Size.z - 2};
/// In voxels: how far a thing may stick out of the field, into the walls or the air, and still be hidden.
constexpr Vec3 Overhang{4, 1, 4};

enum class MainAxis : std::uint8_t { X, Y, Z };

std::size_t RowOfCells(int y, int z) { return static_cast<std::size_t>(y) * (LastCell.z + 1) + z; }

std::uint64_t CellsBetween(int firstX, int lastX) { return (std::uint64_t{2} << lastX) - (std::uint64_t{1} << firstX); }

Voxel NearestCell(Vec3 gridPoint) { return glm::clamp(gridPoint, Vec3(0), Vec3(LastCell)); }

/// The cells that the lines of sight with one main axis may cross.
class SightFlood {
public:
    SightFlood(const DirtField& field, Voxel eye, MainAxis axis) : _field(field), _eye(eye), _axis(axis) {
        for (const int stepY : {-1, 1}) {
            for (const int stepZ : {-1, 1}) FloodQuarter(stepY, stepZ);
        }
    }

    std::vector<std::uint64_t> rows = std::vector<std::uint64_t>(RowOfCells(LastCell.y + 1, 0));

private:
    void FloodQuarter(int stepY, int stepZ) {
        for (int y = _eye.y; y >= 0 && y <= LastCell.y; y += stepY) {
            for (int z = _eye.z; z >= 0 && z <= LastCell.z; z += stepZ) {
                const std::uint64_t lastInY = y == _eye.y ? 0 : rows[RowOfCells(y - stepY, z)];
                const std::uint64_t lastInZ = z == _eye.z ? 0 : rows[RowOfCells(y, z - stepZ)];
                const std::uint64_t lastInBoth =
                    y == _eye.y || z == _eye.z ? 0 : rows[RowOfCells(y - stepY, z - stepZ)];
                const std::uint64_t entering = Sources(y, z) | Entering(lastInY, lastInZ, lastInBoth);
                if (entering != 0) rows[RowOfCells(y, z)] = Spread(entering, OpenCells(y, z));
            }
        }
    }

    /// From above or below the dirt, a line of sight may come in anywhere.
    std::uint64_t Sources(int y, int z) const {
        if (y != _eye.y) return 0;
        if (y == 0 || y == LastCell.y) return CellsBetween(0, LastCell.x);
        return z == _eye.z ? CellsBetween(_eye.x, _eye.x) : 0;
    }

    std::uint64_t Entering(std::uint64_t lastInY, std::uint64_t lastInZ, std::uint64_t lastInBoth) const {
        if (_axis == MainAxis::X) return Onward(lastInY | lastInZ | lastInBoth);
        const std::uint64_t last = (_axis == MainAxis::Y ? lastInY : lastInZ) | lastInBoth;
        return last | Onward(last);
    }

    std::uint64_t Spread(std::uint64_t entering, std::uint64_t open) const {
        std::uint64_t cells = entering & open;
        if (_axis != MainAxis::X) return cells;
        for (std::uint64_t front = cells; front != 0; cells |= front) front = Onward(front) & open & ~cells;
        return cells;
    }

    /// One cell further from the eye along X.
    std::uint64_t Onward(std::uint64_t cells) const {
        return (cells & CellsBetween(0, _eye.x)) >> 1 | (cells & CellsBetween(_eye.x, LastCell.x)) << 1;
    }

    /// Those with a corner in the air.
    std::uint64_t OpenCells(int y, int z) const {
        const std::uint64_t solid = _field.SolidRow(y, z) & _field.SolidRow(y + 1, z) & _field.SolidRow(y, z + 1) &
                                    _field.SolidRow(y + 1, z + 1);
        return ~(solid & solid >> 1) & CellsBetween(0, LastCell.x);
    }

    const DirtField& _field;
    Voxel _eye;
    MainAxis _axis;
};

} // namespace

void DirtOccluder::LookFrom(Vec3 eye) {
    _seenCells.clear();
    if (_field->SignedDistance(eye) < 0) return;
    for (const MainAxis axis : {MainAxis::X, MainAxis::Y, MainAxis::Z}) {
        const SightFlood flood(*_field, NearestCell(_field->ToGrid(eye)), axis);
        _seenCells.resize(flood.rows.size());
        std::ranges::transform(_seenCells, flood.rows, _seenCells.begin(), std::bit_or());
    }
}

bool DirtOccluder::Hides(const Bounds& bounds) const {
    const Vec3 low = _field->ToGrid(bounds.Min());
    const Vec3 high = _field->ToGrid(bounds.Max());
    const bool isInField =
        glm::all(glm::greaterThan(low, -Overhang)) && glm::all(glm::lessThan(high, Vec3(LastCell + 1) + Overhang));
    if (_seenCells.empty() || !isInField) return false;

    // A line of sight ends up to a cell beyond the last that the flood counts.
    const Voxel first = NearestCell(low - 1.0f);
    const Voxel last = NearestCell(high + 1.0f);
    for (int y = first.y; y <= last.y; ++y) {
        for (int z = first.z; z <= last.z; ++z) {
            if ((_seenCells[RowOfCells(y, z)] & CellsBetween(first.x, last.x)) != 0) return false;
        }
    }
    return true;
}

} // namespace underbunk
