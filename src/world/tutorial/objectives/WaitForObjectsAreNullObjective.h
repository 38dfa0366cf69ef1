/*
 * Counts the empty references in its list, so with two of four nodes gone the text ends in "2/4".
 */
#pragma once

#include "world/tutorial/objectives/CountingObjective.h"

#include <algorithm>

namespace underbunk {

/// Done once all the nodes are destroyed.
class WaitForObjectsAreNullObjective final : public CountingObjective {
public:
    void Describe(Fields& fields) override {
        BaseTutorialObjective::Describe(fields);
        fields.Required("objectsToBeNull", _objectsToBeNull);
    }

private:
    int Count() const override { return static_cast<int>(std::ranges::count(_objectsToBeNull, Ref<Node>())); }
    // An empty list gives 0 of 0, which is done at once.
    int Target() const override { return static_cast<int>(_objectsToBeNull.size()); }

    std::vector<Ref<Node>> _objectsToBeNull;
};

} // namespace underbunk
