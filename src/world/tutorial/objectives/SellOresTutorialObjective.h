#pragma once

#include "world/tutorial/BaseTutorialObjective.h"

namespace underbunk {

/// Done at once or never, as the scene sets it.
class SellOresTutorialObjective final : public BaseTutorialObjective {
public:
    void Describe(Fields& fields) override {
        BaseTutorialObjective::Describe(fields);
        fields.Required("isWaitingForDrone", _isWaitingForDrone);
    }

    bool IsObjectiveDone() override { return _isWaitingForDrone; }

private:
    bool _isWaitingForDrone = false;
};

} // namespace underbunk
