/*
 * Listens to the guard's state changes while the objective runs and latches the first match for
 * IsObjectiveDone.
 */
#pragma once

#include "world/environment/EnvironmentManager.h"
#include "world/guard/PolicemanNpc.h"
#include "world/prison/PrisonBuilding.h"
#include "world/tutorial/BaseTutorialObjective.h"

namespace underbunk {

/// Done when the guard next enters the state.
class WaitForGuardStateObjective final : public BaseTutorialObjective {
public:
    void Describe(Fields& fields) override {
        BaseTutorialObjective::Describe(fields);
        fields.Required("targetState", _targetState);
    }

    bool IsObjectiveDone() override { return _isDone; }

    void OnObjectiveStarted() override {
        // Kept in a field so that the finish unsubscribes from the very guard that was subscribed
        // to here.
        _policeman = Prison().GetPolicemanNpc();
        // Once true the flag stays true: a guard who enters the state and leaves it before the
        // next check still counts.
        _policeman->e_OnCurrentPolicemanStateChanged.Subscribe(
            this, [this](PolicemanState state) { _isDone = _isDone || state == _targetState; });
        BaseTutorialObjective::OnObjectiveStarted();
    }

    void OnObjectiveFinished() override {
        _policeman->e_OnCurrentPolicemanStateChanged.Unsubscribe(this);
        BaseTutorialObjective::OnObjectiveFinished();
    }

private:
    PolicemanState _targetState = PolicemanState::ReadyToCall;
    Ref<PolicemanNpc> _policeman;
    bool _isDone = false;
};

} // namespace underbunk
