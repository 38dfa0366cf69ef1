#pragma once

#include "player/PlayerManager.h"
#include "world/tutorial/BaseTutorialObjective.h"

namespace underbunk {

/// Done once the body's origin is at the height, or below it.
class ReachYPosObjective final : public BaseTutorialObjective {
public:
    void Describe(Fields& fields) override {
        BaseTutorialObjective::Describe(fields);
        fields.Required("targetYPos", _targetYPos);
    }

    bool IsObjectiveDone() override { return Player().GetNode().Position().y <= _targetYPos; }

private:
    float _targetYPos = 0;
};

} // namespace underbunk
