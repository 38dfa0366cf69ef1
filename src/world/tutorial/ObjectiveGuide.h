#pragma once

#include "engine/Scripting.h"

#include <vector>

namespace underbunk {

class BaseTutorialObjective;

/// Turns the player's guide arrow towards the place that an objective sends him to, while it is current.
class ObjectiveGuide final : public Component {
public:
    struct Lead {
        void Describe(Fields& fields);

        int objectiveId = -1;
        Ref<Node> target;
    };

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnObjectiveStateChanged(Ref<BaseTutorialObjective> objective, bool isStarted);

    std::vector<Lead> _leads;
};

} // namespace underbunk
