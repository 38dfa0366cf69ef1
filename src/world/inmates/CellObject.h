#pragma once

#include "engine/Scripting.h"

namespace underbunk {

class PrisonerNpc;

/// An inmate's cell with its door.
class CellObject final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Absent for an empty cell.
    Ref<PrisonerNpc> GetCellPrisoner() const { return _cellPrisoner; }
    Ref<Node> GetGuardStandPos() const { return _guardStandPos; }
    Ref<Node> GetDoorsTransform() const { return _cellDoorsTransform; }

    /// The sound is only for a door that swings, and only when its state changes.
    void HandleCellDoors(bool areDoorsOpened, bool instant, bool playSound);

private:
    void Start() override;

    Ref<PrisonerNpc> _cellPrisoner;
    Ref<Node> _cellDoorsTransform;
    Ref<Node> _guardStandPos;
    Vec3 _cellDoorsTransformOpenRot;
    bool _areDoorsOpened = false;
};

} // namespace underbunk
