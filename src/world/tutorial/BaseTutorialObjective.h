#pragma once

#include "engine/Scripting.h"

#include <string>
#include <vector>

namespace underbunk {

class Outline;

/// One step of the tutorial. It waits in the scene, is started, is finished once it reports done,
/// and is destroyed a second later. Overrides call their base.
class BaseTutorialObjective : public Component {
public:
    /// The text or the progress may have changed.
    Event<BaseTutorialObjective&> e_OnObjectiveUpdated;

    void Describe(Fields& fields) override;

    /// The objective's place in the manager's list.
    int GetObjectiveId() const { return _objectiveId; }

    /// In the current language.
    virtual std::string GetObjectiveDescription() const;
    /// Asked every frame while the objective is current.
    virtual bool IsObjectiveDone() = 0;
    virtual void OnObjectiveStarted();
    virtual void OnObjectiveFinished();
    virtual void HandleObjectiveUpdate();

protected:
    bool HasObjectiveStarted() const { return _hasObjectiveStarted; }

private:
    Routine HandleOutline();

    int _objectiveId = 0;
    std::string _objectiveDescriptionKey;
    bool _disableTutorialHandAfterFinish = false;
    std::vector<Ref<Node>> _objectsToOutline;
    float _outlineDelay = 0;
    std::vector<Ref<Outline>> _outlines;
    Routine _outlining;
    bool _hasObjectiveStarted = false;
};

} // namespace underbunk
