/*
 * Counts what the inventory holds now, so finds that have left it no longer count. The inventory's
 * event drives the refresh of the text, while completion is still polled through
 * CountingObjective.
 */
#pragma once

#include "player/PlayerManager.h"
#include "player/record/PlayerInventory.h"
#include "world/tutorial/objectives/CountingObjective.h"

namespace underbunk {

/// Done once the player carries so many finds.
class ReachTargetInventoryCapacityObjective final : public CountingObjective {
public:
    void Describe(Fields& fields) override {
        BaseTutorialObjective::Describe(fields);
        fields.Required("targetCapacity", _targetCapacity);
    }

    void OnObjectiveStarted() override {
        // Subscribed before the base class starts the objective, and removed after it has
        // finished, so a change during either still refreshes the text.
        Inventory().e_OnInventoryStateChanged.Subscribe(this,
                                                        [this](const PlayerInventory&) { HandleObjectiveUpdate(); });
        CountingObjective::OnObjectiveStarted();
    }

    void OnObjectiveFinished() override {
        CountingObjective::OnObjectiveFinished();
        Inventory().e_OnInventoryStateChanged.Unsubscribe(this);
    }

private:
    int Count() const override { return static_cast<int>(Inventory().ItemsInInventory().size()); }
    int Target() const override { return _targetCapacity; }
    /// The inventory says when it changes.
    bool IsCounting() const override { return false; }

    int _targetCapacity = 0;
};

} // namespace underbunk
