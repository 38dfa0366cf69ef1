#pragma once

#include "player/interaction/BaseInteractableObject.h"

namespace underbunk {

/// One of the floor tiles over the hole.
class CellTile final : public BaseInteractableObject {
public:
    int GetCellTimePunchesCount() const { return _cellTilePunchesCount; }
    void SetCellTilePunchesCount(int punchesCount, bool /*instantDestroy*/) { _cellTilePunchesCount = punchesCount; }
    bool IsDestroyed() const { return _cellTilePunchesCount > 2; }
    void RefreshTile() { _cellTilePunchesCount = 0; }

private:
    int _cellTilePunchesCount = 0;
};

} // namespace underbunk
