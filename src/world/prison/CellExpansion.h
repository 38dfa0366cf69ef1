#pragma once

#include "engine/Scripting.h"

#include <vector>

namespace underbunk {

/// One size of the player's cell.
struct PlayerCellUpgradeData {
    void Describe(Fields& fields);

    int UpgradeLevel = 0;
    int UpgradeCost = 0;      ///< Of reaching this size, in premium currency.
    Vec3 UpgradeWallPosition; ///< Local.
};

/// Makes the player's cell larger by moving its back wall.
class CellExpansion final : public Component {
public:
    void Describe(Fields& fields) override;

    int Level() const { return _playerCellUpgradeLevel; }
    /// Kept as it is; a level for which there is no size places the wall at the nearest that there is.
    void SetLevel(int level);
    bool IsLargest() const { return _playerCellUpgradeLevel >= LastLevel(); }
    /// All zero at the last size.
    PlayerCellUpgradeData NextSize() const;
    /// The wall moves at once, with its posters; the other furniture settles a moment later.
    Task<> Expand();

private:
    void HandlePlayerCellWallPosition() const;
    int LastLevel() const { return static_cast<int>(_playerCellUpgradeDatas.size()) - 1; }
    const PlayerCellUpgradeData& SizeAt(int level) const;

    std::vector<PlayerCellUpgradeData> _playerCellUpgradeDatas;
    Ref<Node> _playerCellUpgradeWall;
    int _playerCellUpgradeLevel = 0;
};

} // namespace underbunk
