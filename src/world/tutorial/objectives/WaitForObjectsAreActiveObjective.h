#pragma once

#include "world/tutorial/BaseTutorialObjective.h"

#include <algorithm>

namespace underbunk {

/// Done once each node is switched on, whatever its parents are.
class WaitForObjectsAreActiveObjective final : public BaseTutorialObjective {
public:
    void Describe(Fields& fields) override {
        BaseTutorialObjective::Describe(fields);
        fields.Required("objectsToBeActive", _objectsToBeActive);
    }

    bool IsObjectiveDone() override {
        return std::ranges::all_of(_objectsToBeActive,
                                   [](const Ref<Node>& node) { return node && node->IsActiveSelf(); });
    }

private:
    std::vector<Ref<Node>> _objectsToBeActive;
};

} // namespace underbunk
