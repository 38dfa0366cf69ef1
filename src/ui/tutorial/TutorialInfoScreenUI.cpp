/*
 * Keeps the tutorial panel in step with the objective events: a new objective opens the panel,
 * progress rewrites its text, and completion ticks the row for a second before the current
 * objective is drawn again. The ticked state of the row acts as a lock, which holds back ordinary
 * redraws and text changes until a forced redraw clears it.
 */
#include "ui/tutorial/TutorialInfoScreenUI.h"

#include "core/localization/LocalizationSystem.h"
#include "engine/gui/canvas/CanvasGroup.h"
#include "ui/tutorial/TaskElementUI.h"
#include "world/tutorial/TutorialManager.h"

namespace underbunk {
namespace {

constexpr float TaskPanelScale = 0.8f;
constexpr float TaskPanelTime = 0.15f;
constexpr float TaskPanelHideDelay = 0.25f;
constexpr float TickedRowTime = 1;

} // namespace

void TutorialInfoScreenUI::Describe(Fields& fields) {
    fields.Required("tutorialInfoPopup", _tutorialInfoPopup);
    fields.Required("taskElement", _taskElement);
    fields.Required("elementCanvasGroup", _elementCanvasGroup);
    fields.Optional("taskElementTemplate", _taskElementTemplate);
    fields.Optional("tasksElementsParent", _tasksElementsParent);
}

void TutorialInfoScreenUI::OnEnable() {
    TutorialManager::e_OnTutorialObjectiveStateChanged.SubscribeWhileEnabled(
        this, &TutorialInfoScreenUI::OnTutorialObjectiveStateChanged);
    LocalizationSystem::e_OnLanguageChanged.SubscribeWhileEnabled(this, &TutorialInfoScreenUI::OnLanguageChanged);
}

// Updates are followed only between an objective's start and its end, so a finished one can no
// longer write to the panel. A null objective just hides it.
void TutorialInfoScreenUI::OnTutorialObjectiveStateChanged(Ref<BaseTutorialObjective> tutorialObjective,
                                                           bool isActive) {
    HandlePopup(isActive && tutorialObjective);
    if (!tutorialObjective) return;
    if (isActive) {
        UpdateTutorialDescriptionText(tutorialObjective->GetObjectiveDescription());
        tutorialObjective->e_OnObjectiveUpdated.Subscribe(this, &TutorialInfoScreenUI::OnObjectiveUpdated);
    } else {
        tutorialObjective->e_OnObjectiveUpdated.Unsubscribe(this);
    }
}

void TutorialInfoScreenUI::OnObjectiveUpdated(BaseTutorialObjective& updatedObjective) {
    UpdateTutorialDescriptionText(updatedObjective.GetObjectiveDescription());
    // The text comes first because ticking strikes through the text in place and then blocks
    // further updates.
    if (updatedObjective.IsObjectiveDone()) HandleMainTaskFinish();
}

void TutorialInfoScreenUI::HandlePopup(bool isEnabled) {
    // This also drops a hide that is still waiting. If the next objective starts within 0.25
    // seconds of the last one's end, the panel stays up without shrinking.
    KillTweens(*_tutorialInfoPopup);
    if (isEnabled) {
        TweenScale(*_tutorialInfoPopup, TaskPanelScale, TaskPanelTime);
        InitializeTaskElements(false);
    } else {
        // The panel is gone 0.4 seconds after the call, 0.25 of waiting and 0.15 of shrinking.
        TweenScale(*_tutorialInfoPopup, 0, TaskPanelTime).SetDelay(TaskPanelHideDelay);
    }
}

void TutorialInfoScreenUI::InitializeTaskElements(bool force) {
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    // An objective that starts during the ticked second is not drawn here; the forced call at the
    // end of that second picks it up.
    if (!tutorial || (IsRowTicked() && !force)) return;
    const Ref<BaseTutorialObjective> objective =
        tutorial->GetTutorialObjectiveWithId(tutorial->GetCurrentObjectiveId());
    if (!objective) {
        // Hiding does not call back into this method, so the two cannot loop.
        HandlePopup(false);
        return;
    }
    _taskElement->InitializeTaskElement(objective->GetObjectiveId());
    // Leaving the completed state lifts the lock, and the text set next replaces the struck one.
    _taskElement->SetTaskElementState(TaskElementStateType::Current);
    _taskElement->UpdateTaskDescriptionText(objective->GetObjectiveDescription());
}

void TutorialInfoScreenUI::UpdateTutorialDescriptionText(const std::string& newDescription) {
    // Plain text would wipe the strike-through from a ticked row.
    if (!IsRowTicked()) _taskElement->UpdateTaskDescriptionText(newDescription);
}

Routine TutorialInfoScreenUI::HandleMainTaskFinish() {
    _taskElement->SetTaskElementState(TaskElementStateType::Completed);
    co_await Seconds{TickedRowTime};
    // The objective is looked up now, after the wait, so the row shows whichever one is current at
    // this moment.
    InitializeTaskElements(true);
}

void TutorialInfoScreenUI::HandleInfoScreenVisibility(bool isVisible) {
    // Works on opacity alone, so the popup's scale and the row's state carry on underneath.
    _elementCanvasGroup->SetAlpha(isVisible ? 1 : 0);
}

bool TutorialInfoScreenUI::IsRowTicked() const {
    return _taskElement->TaskElementState() == TaskElementStateType::Completed;
}

} // namespace underbunk
