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

void ObjectiveGuide::Describe(Fields& fields) {
    fields.Required("leads", _leads);
    fields.Required("wayUp", _wayUp);
}

void ObjectiveGuide::OnEnable() {
    TutorialManager::e_OnTutorialObjectiveStateChanged.SubscribeWhileEnabled(this,
                                                                             &ObjectiveGuide::OnObjectiveStateChanged);
}

void ObjectiveGuide::OnObjectiveStateChanged(Ref<BaseTutorialObjective> objective, bool isStarted) {
    // The next objective starts in the same frame as the last one finishes, and decides alone.
    if (!isStarted || !PlayerManager::Instance() || !PlayerManager::Instance()->GetPlayerObject()) return;
    const auto lead = std::ranges::find_if(_leads, [&](const Lead& each) {
        return objective && each.objectiveId == objective->GetObjectiveId() && each.target;
    });
    _aimedAt = nullptr;
    _currentLead = std::nullopt;
    if (lead == _leads.end()) return Player().GetPathfindingArrowHandler()->DisablePathfindingArrow();
    _currentLead = static_cast<std::size_t>(lead - _leads.begin());
    Update();
}

void ObjectiveGuide::Update() {
    if (!_currentLead || !PlayerManager::Instance() || !PlayerManager::Instance()->GetPlayerObject()) return;
    const Ref<Node> target = Player().CanUseRope() && _wayUp ? _wayUp : _leads[*_currentLead].target;
    if (!target || target == _aimedAt) return;
    _aimedAt = target;
    Player().GetPathfindingArrowHandler()->EnablePathfindingArrow(target->Position());
}

} // namespace underbunk
