/*
 * Reads the player's input at each check and keeps no state of its own.
 */
#pragma once

#include "player/input/PlayerInputSystem.h"
#include "world/tutorial/BaseTutorialObjective.h"

namespace underbunk {

/// Done at the first step, or the first look around.
class MovementTutorialObjective final : public BaseTutorialObjective {
public:
    void Describe(Fields& fields) override {
        BaseTutorialObjective::Describe(fields);
        fields.Optional("isRotationTutorial", _isRotationTutorial);
    }

    bool IsObjectiveDone() override {
        const Ref<PlayerInputSystem> input = PlayerInputSystem::Instance();
        // Looking around needs a length of at least 1: 0.6 and 0.8 on two axes suffice, 0.5 and
        // 0.5 give about 0.71 and do not.
        return _isRotationTutorial ? glm::length(input->GetPlayerRotationInput()) >= 1
                                   : !IsZero(input->GetPlayerMovementInput());
    }

private:
    bool _isRotationTutorial = false;
};

} // namespace underbunk
