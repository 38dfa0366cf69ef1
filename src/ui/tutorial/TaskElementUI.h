#pragma once

#include "engine/Scripting.h"

namespace underbunk {

class CanvasGroup;
class Image;
class Label;

enum class TaskElementStateType : std::uint8_t { Completed, Current, Next };

/// One row of the tutorial's panel: a description, and a tick once it is done.
class TaskElementUI final : public Component {
public:
    void Describe(Fields& fields) override;

    void InitializeTaskElement(int taskId) { _taskElementId = taskId; }
    TaskElementStateType TaskElementState() const { return _taskElementState; }
    void SetTaskElementState(TaskElementStateType taskElementState);
    void UpdateTaskDescriptionText(const std::string& text);

private:
    TaskElementStateType _taskElementState = TaskElementStateType::Current;
    int _taskElementId = 0;
    Ref<CanvasGroup> _elementCanvasGroup;
    Ref<Label> _taskText;
    Ref<Image> _checkmarkImage;
    Ref<Node> _checkmarkDoneTransform;
};

} // namespace underbunk
