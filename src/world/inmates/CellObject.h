#pragma once

#include "engine/Scripting.h"

namespace underbunk {

class PrisonerNpc;

/// An inmate's cell.
class CellObject final : public Component {
public:
    /// Absent for an empty cell.
    Ref<PrisonerNpc> GetCellPrisoner() const { return _cellPrisoner; }
    void HandleCellDoors(bool /*areDoorsOpened*/, bool /*instant*/, bool /*playSound*/) {}

private:
    Ref<PrisonerNpc> _cellPrisoner;
};

} // namespace underbunk
