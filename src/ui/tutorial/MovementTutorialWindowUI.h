#pragma once

#include "engine/Scripting.h"

namespace underbunk {

class BaseTutorialObjective;

/// Shows a new player where to put his thumb: to walk, or to look around.
class MovementTutorialWindowUI final : public Component {
public:
    void Describe(Fields& fields) override;

    void OnCurrentTutorialObjectiveChanged(Ref<BaseTutorialObjective> currentTutorialObjective,
                                           bool isObjectiveStarted);

private:
    void OnEnable() override;

    bool _isRotationTutorialWindow = false;
    Ref<Node> _popupObject;
};

} // namespace underbunk
