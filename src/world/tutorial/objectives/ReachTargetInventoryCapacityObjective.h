#pragma once

#include "player/PlayerManager.h"
#include "world/tutorial/objectives/CountingObjective.h"

namespace underbunk {

/// Done once the player carries so many finds.
class ReachTargetInventoryCapacityObjective final : public CountingObjective {
public:
    void Describe(Fields& fields) override {
        BaseTutorialObjective::Describe(fields);
        fields.Required("targetCapacity", _targetCapacity);
    }

private:
    int Count() const override { return static_cast<int>(Inventory().ItemsInInventory().size()); }
    int Target() const override { return _targetCapacity; }

    int _targetCapacity = 0;
};

} // namespace underbunk
