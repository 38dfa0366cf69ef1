/*
 * Follows the restricted area's event from start to finish, and lets one flag choose which
 * crossing counts.
 */
#pragma once

#include "world/environment/EnvironmentManager.h"
#include "world/prison/PrisonBuilding.h"
#include "world/prison/RestrictedArea.h"
#include "world/tutorial/BaseTutorialObjective.h"

namespace underbunk {

/// Done when the player next leaves his cell or, in the variation, comes back.
class WaitForPlayerLeaveCellObjective final : public BaseTutorialObjective {
public:
    void Describe(Fields& fields) override {
        BaseTutorialObjective::Describe(fields);
        fields.Optional("isBackToCellVariation", _isBackToCellVariation);
    }

    bool IsObjectiveDone() override { return _isObjectiveDone; }

    void OnObjectiveStarted() override {
        BaseTutorialObjective::OnObjectiveStarted();
        // Done when the two flags differ: normally on true, when he goes out, and in the variation
        // on false, when he comes back. The result is assigned anew by each event, so the last one
        // before a check decides.
        Prison().GetRestrictedArea()->e_OnPlayerInRestrictedAreaStateChanged.Subscribe(
            this, [this](bool isOutside) { _isObjectiveDone = _isBackToCellVariation != isOutside; });
    }

    void OnObjectiveFinished() override {
        BaseTutorialObjective::OnObjectiveFinished();
        Prison().GetRestrictedArea()->e_OnPlayerInRestrictedAreaStateChanged.Unsubscribe(this);
    }

private:
    bool _isBackToCellVariation = false;
    bool _isObjectiveDone = false;
};

} // namespace underbunk
