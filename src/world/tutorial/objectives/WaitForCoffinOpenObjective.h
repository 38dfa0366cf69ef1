/*
 * Polls the coffin, testing the reference first, so that IsDestroyed is asked only of a coffin
 * that is still there.
 */
#pragma once

#include "player/finds/CoffinObject.h"
#include "world/tutorial/BaseTutorialObjective.h"

namespace underbunk {

/// Done once the coffin is broken or gone.
class WaitForCoffinOpenObjective final : public BaseTutorialObjective {
public:
    void Describe(Fields& fields) override {
        BaseTutorialObjective::Describe(fields);
        fields.Required("coffinToOpen", _coffinToOpen);
    }

    bool IsObjectiveDone() override { return !_coffinToOpen || _coffinToOpen->IsDestroyed(); }

private:
    Ref<CoffinObject> _coffinToOpen;
};

} // namespace underbunk
