/*
 * Draws one task row by its state: full opacity for the current task, dimmed for the next one,
 * ticked and struck through when completed. The state is stored as well, so that the owner can ask
 * whether the row is ticked.
 */
#include "ui/tutorial/TaskElementUI.h"

#include "engine/gui/canvas/CanvasGroup.h"
#include "engine/gui/graphics/Image.h"
#include "engine/gui/text/Label.h"
#include "ui/widgets/Punch.h"

namespace underbunk {
namespace {

constexpr float RowFadeTime = 0.25f;
constexpr float NextRowAlpha = 0.6f;
constexpr float NextRowDelay = 0.1f;
constexpr float TickTime = 0.15f;

} // namespace

void TaskElementUI::Describe(Fields& fields) {
    fields.Required("elementCanvasGroup", _elementCanvasGroup);
    fields.Required("taskText", _taskText);
    fields.Required("checkmarkImage", _checkmarkImage);
    fields.Required("checkmarkDoneTransform", _checkmarkDoneTransform);
}

void TaskElementUI::SetTaskElementState(TaskElementStateType taskElementState) {
    switch (taskElementState) {
    case TaskElementStateType::Current:
        TweenAlpha(*_elementCanvasGroup, 1, RowFadeTime).ThenKillTweens();
        // A tick that is still growing would overwrite the zero scale set below, so its tween is
        // ended first.
        KillTweens(*_checkmarkDoneTransform);
        _checkmarkDoneTransform->SetLocalScale(0);
        break;
    case TaskElementStateType::Next:
        // With the delay, the dimming ends 0.35 seconds after the call.
        TweenAlpha(*_elementCanvasGroup, NextRowAlpha, RowFadeTime).SetDelay(NextRowDelay).ThenKillTweens();
        break;
    case TaskElementStateType::Completed:
        TweenScale(*_checkmarkDoneTransform, 1, TickTime).ThenKillTweens();
        // The tags wrap whatever text the row holds, so the final description must be set before
        // this state. Setting a new description removes them.
        _taskText->SetText("<s>" + _taskText->Text() + "</s>");
        break;
    }
    _taskElementState = taskElementState;
}

void TaskElementUI::UpdateTaskDescriptionText(const std::string& text) {
    _taskText->SetText(text);
    Punch(_taskText->GetNode());
}

} // namespace underbunk
