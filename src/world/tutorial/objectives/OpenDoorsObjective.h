/*
 * Polls the state of the doors rather than an opening event, so doors opened before the step began
 * finish it at the first check.
 */
#pragma once

#include "world/tutorial/BaseTutorialObjective.h"
#include "world/warehouse/WarehouseDoors.h"

namespace underbunk {

/// Done once the warehouse is open.
class OpenDoorsObjective final : public BaseTutorialObjective {
public:
    void Describe(Fields& fields) override {
        BaseTutorialObjective::Describe(fields);
        fields.Required("doors", _doors);
    }

    bool IsObjectiveDone() override { return _doors->AreDoorsOpened(); }

private:
    Ref<WarehouseDoors> _doors;
};

} // namespace underbunk
