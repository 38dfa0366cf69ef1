/*
 * Turns the dig event into a flag for IsObjectiveDone. It is subscribed only from start to finish,
 * so strokes made before the step do not count.
 */
#pragma once

#include "player/PlayerManager.h"
#include "player/digging/DigHandler.h"
#include "world/tutorial/BaseTutorialObjective.h"

namespace underbunk {

/// Done at the next completed stroke.
class WaitForPlayerDigObjective final : public BaseTutorialObjective {
public:
    bool IsObjectiveDone() override { return _wasPlayerDigged; }

    void OnObjectiveStarted() override {
        BaseTutorialObjective::OnObjectiveStarted();
        Player().GetDigHandler()->e_OnPlayerDigged.Subscribe(this, [this] { _wasPlayerDigged = true; });
    }

    void OnObjectiveFinished() override {
        BaseTutorialObjective::OnObjectiveFinished();
        Player().GetDigHandler()->e_OnPlayerDigged.Unsubscribe(this);
    }

private:
    bool _wasPlayerDigged = false;
};

} // namespace underbunk
