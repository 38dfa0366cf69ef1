/*
 * Measures progress over a configured list of tiles: the target is the length of the list, and the
 * count is how many of them are broken.
 */
#pragma once

#include "world/floor/CellTile.h"
#include "world/tutorial/objectives/CountingObjective.h"

#include <algorithm>

namespace underbunk {

/// Done once all the tiles are broken.
class WaitForTilesDestroyedObjective final : public CountingObjective {
public:
    void Describe(Fields& fields) override {
        BaseTutorialObjective::Describe(fields);
        fields.Required("tilesToDestroy", _tilesToDestroy);
    }

private:
    int Count() const override {
        // A null reference counts as broken too: of three tiles, one null and one destroyed, the
        // count is 2 of 3.
        const auto isBroken = [](const Ref<CellTile>& tile) { return !tile || tile->IsDestroyed(); };
        return static_cast<int>(std::ranges::count_if(_tilesToDestroy, isBroken));
    }
    int Target() const override { return static_cast<int>(_tilesToDestroy.size()); }

    std::vector<Ref<CellTile>> _tilesToDestroy;
};

} // namespace underbunk
