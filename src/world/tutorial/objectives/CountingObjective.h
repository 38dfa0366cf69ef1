/*
 * Derives both the progress text and the completion from Count and Target, which subclasses
 * supply, and refreshes the objective when the count moves.
 */
#pragma once

#include "world/tutorial/BaseTutorialObjective.h"

namespace underbunk {

/// An objective whose description ends in its progress, such as "2/4".
class CountingObjective : public BaseTutorialObjective {
public:
    std::string GetObjectiveDescription() const override {
        return fmt::format("{} {}/{}", BaseTutorialObjective::GetObjectiveDescription(), Count(), Target());
    }

    bool IsObjectiveDone() override { return Count() >= Target(); }

    void HandleObjectiveUpdate() override {
        // Remembered before the refresh, so that Update stays quiet until the count differs again:
        // going from 2 to 3 refreshes once, not every frame.
        _shownCount = Count();
        BaseTutorialObjective::HandleObjectiveUpdate();
    }

protected:
    virtual int Count() const = 0;
    virtual int Target() const = 0;
    virtual bool IsCounting() const { return HasObjectiveStarted(); }

private:
    void Update() override {
        if (IsCounting() && Count() != _shownCount) HandleObjectiveUpdate();
    }

    int _shownCount = 0;
};

} // namespace underbunk
