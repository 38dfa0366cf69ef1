/*
 * Shows or hides one hint popup as tutorial objectives change; a flag decides whether the window
 * belongs to the look step or the move step.
 */
#include "ui/tutorial/MovementTutorialWindowUI.h"

#include "core/ports/Tutorial.h"
#include "world/tutorial/TutorialManager.h"

namespace underbunk {

void MovementTutorialWindowUI::Describe(Fields& fields) {
    fields.Optional("isRotationTutorialWindow", _isRotationTutorialWindow);
    fields.Required("popupObject", _popupObject);
}

void MovementTutorialWindowUI::OnEnable() {
    TutorialManager::e_OnTutorialObjectiveStateChanged.SubscribeWhileEnabled(
        this, &MovementTutorialWindowUI::OnCurrentTutorialObjectiveChanged);
}

void MovementTutorialWindowUI::OnCurrentTutorialObjectiveChanged(Ref<BaseTutorialObjective> currentTutorialObjective,
                                                                 bool /*isObjectiveStarted*/) {
    // Without an objective the popup keeps its present state.
    if (!currentTutorialObjective) return;
    const TutorialStep ownStep = _isRotationTutorialWindow ? TutorialStep::Look : TutorialStep::Move;
    // Only the id counts: an event for the window's own step shows it, whether the objective
    // starts or ends, and any other step hides it.
    _popupObject->SetActive(currentTutorialObjective->GetObjectiveId() == static_cast<int>(ownStep));
}

} // namespace underbunk
