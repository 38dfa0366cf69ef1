#include "world/tutorial/ObjectiveGuide.h"

#include "player/PlayerManager.h"
#include "player/body/PathfindingArrowHandler.h"
#include "player/body/PlayerObject.h"
#include "world/tutorial/TutorialManager.h"

#include <algorithm>

namespace underbunk {

void ObjectiveGuide::Lead::Describe(Fields& fields) {
    fields.Required("objectiveId", objectiveId);
    fields.Required("target", target);
}

void ObjectiveGuide::Describe(Fields& fields) { fields.Required("leads", _leads); }

void ObjectiveGuide::OnEnable() {
    TutorialManager::e_OnTutorialObjectiveStateChanged.SubscribeWhileEnabled(this,
                                                                             &ObjectiveGuide::OnObjectiveStateChanged);
}

void ObjectiveGuide::OnObjectiveStateChanged(Ref<BaseTutorialObjective> objective, bool isStarted) {
    // The next objective starts in the same frame as the last one finishes, and decides alone.
    if (!isStarted || !PlayerManager::Instance() || !PlayerManager::Instance()->GetPlayerObject()) return;
    PathfindingArrowHandler& arrow = *Player().GetPathfindingArrowHandler();
    const auto lead = std::ranges::find_if(_leads, [&](const Lead& each) {
        return objective && each.objectiveId == objective->GetObjectiveId() && each.target;
    });
    if (lead == _leads.end()) return arrow.DisablePathfindingArrow();
    arrow.EnablePathfindingArrow(lead->target->Position());
}

} // namespace underbunk
