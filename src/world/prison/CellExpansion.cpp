/*
 * Keeps the cell's current size as an index into the list of sizes and places the back wall from
 * it. SetLevel stores whatever index it is given; SizeAt clamps it when the size is looked up, so
 * the position in the list counts and not UpgradeLevel. Expand goes one size up and then has the
 * furniture follow the wall.
 */
#include "world/prison/CellExpansion.h"

#include "world/environment/EntitiesManager.h"
#include "world/furniture/FurnitureHandler.h"

#include <algorithm>

namespace underbunk {
namespace {

constexpr float FurnitureSettleSeconds = 0.25f;

} // namespace

void PlayerCellUpgradeData::Describe(Fields& fields) {
    fields.Required("upgradeLevel", UpgradeLevel);
    fields.Required("upgradeCost", UpgradeCost);
    fields.Required("upgradeWallPosition", UpgradeWallPosition);
}

void CellExpansion::Describe(Fields& fields) {
    fields.Required("playerCellUpgradeDatas", _playerCellUpgradeDatas);
    fields.Required("playerCellUpgradeWall", _playerCellUpgradeWall);
    if (_playerCellUpgradeDatas.empty()) fields.Fail("the cell needs a size");
}

void CellExpansion::SetLevel(int level) {
    _playerCellUpgradeLevel = level;
    HandlePlayerCellWallPosition();
}

void CellExpansion::HandlePlayerCellWallPosition() const {
    _playerCellUpgradeWall->SetLocalPosition(SizeAt(_playerCellUpgradeLevel).UpgradeWallPosition);
}

PlayerCellUpgradeData CellExpansion::NextSize() const {
    return IsLargest() ? PlayerCellUpgradeData() : SizeAt(_playerCellUpgradeLevel + 1);
}

Task<> CellExpansion::Expand() {
    const Vec3 wallBefore = _playerCellUpgradeWall->Position();
    // A level beyond the list is brought back to its end: with four sizes, level 9 becomes 3.
    SetLevel(IsLargest() ? LastLevel() : _playerCellUpgradeLevel + 1);
    // The posters need the distance moved, so the wall's old position is read before SetLevel.
    Furniture().MovePostersWithWall(*_playerCellUpgradeWall, _playerCellUpgradeWall->Position() - wallBefore);
    co_await Seconds{FurnitureSettleSeconds};
    Furniture().RefreshFurnituresSnap();
}

const PlayerCellUpgradeData& CellExpansion::SizeAt(int level) const {
    // Below zero only when a save was tampered with.
    return _playerCellUpgradeDatas.at(static_cast<std::size_t>(std::clamp(level, 0, LastLevel())));
}

} // namespace underbunk
