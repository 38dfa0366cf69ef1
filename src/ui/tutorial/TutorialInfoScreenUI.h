#pragma once

#include "engine/Scripting.h"

namespace underbunk {

class BaseTutorialObjective;
class CanvasGroup;
class TaskElementUI;

/// The panel that shows the current objective, ticks it off, and a second later shows the next.
class TutorialInfoScreenUI final : public Component {
public:
    void Describe(Fields& fields) override;

    void OnTutorialObjectiveStateChanged(Ref<BaseTutorialObjective> tutorialObjective, bool isActive);
    void OnLanguageChanged() { InitializeTaskElements(true); }
    void OnObjectiveUpdated(BaseTutorialObjective& updatedObjective);

    void HandlePopup(bool isEnabled);
    /// Shows the current objective. A ticked row gives way only when forced.
    void InitializeTaskElements(bool force);
    void UpdateTutorialDescriptionText(const std::string& newDescription);
    Routine HandleMainTaskFinish();
    void HandleInfoScreenVisibility(bool isVisible);

private:
    void OnEnable() override;
    bool IsRowTicked() const;

    Ref<Node> _tutorialInfoPopup;
    Ref<TaskElementUI> _taskElement;
    Ref<CanvasGroup> _elementCanvasGroup;
    Template _taskElementTemplate;
    Ref<Node> _tasksElementsParent;
};

} // namespace underbunk
