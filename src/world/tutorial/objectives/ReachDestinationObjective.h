#pragma once

#include "player/PlayerManager.h"
#include "world/tutorial/BaseTutorialObjective.h"

namespace underbunk {

/// Done once the body's origin is near the point; height counts too.
class ReachDestinationObjective final : public BaseTutorialObjective {
public:
    void Describe(Fields& fields) override {
        BaseTutorialObjective::Describe(fields);
        fields.Required("destinationPos", _destinationPos);
        fields.Required("minDistance", _minDistance);
    }

    bool IsObjectiveDone() override {
        return glm::distance(Player().GetNode().Position(), _destinationPos) <= _minDistance;
    }

private:
    Vec3 _destinationPos;
    float _minDistance = 0;
};

} // namespace underbunk
