/*
 * Feeds the player's sold count and a target set in the scene into CountingObjective.
 */
#pragma once

#include "player/PlayerManager.h"
#include "world/tutorial/objectives/CountingObjective.h"

namespace underbunk {

/// Done once so many finds have been sold to the guard.
class ReachSoldItemsCountObjective final : public CountingObjective {
public:
    void Describe(Fields& fields) override {
        BaseTutorialObjective::Describe(fields);
        fields.Required("soldItemsCountToReach", _soldItemsCountToReach);
    }

private:
    int Count() const override { return PlayerManager::Instance()->GetItemsSoldCount(); }
    int Target() const override { return _soldItemsCountToReach; }
    // Replaces the started check, so the count is followed before the objective starts too. Count
    // dereferences the manager, so Update must not call it while there is none.
    bool IsCounting() const override { return static_cast<bool>(PlayerManager::Instance()); }

    int _soldItemsCountToReach = 0;
};

} // namespace underbunk
