/*
 * Holds a cell's places and swings its door, and hands the cell to its inmate at start, if there
 * is one.
 */
#include "world/inmates/CellObject.h"

#include "core/audio/AudioManager.h"
#include "world/inmates/PrisonerNpc.h"

namespace underbunk {

void CellObject::Describe(Fields& fields) {
    fields.Optional("cellPrisoner", _cellPrisoner);
    fields.Required("cellDoorsTransform", _cellDoorsTransform);
    fields.Required("guardStandPos", _guardStandPos);
    fields.Required("cellDoorsTransformOpenRot", _cellDoorsTransformOpenRot);
}

void CellObject::Start() {
    if (_cellPrisoner) _cellPrisoner->InitializePrisoner(this);
}

void CellObject::HandleCellDoors(bool areDoorsOpened, bool instant, bool playSound) {
    constexpr float SwingSeconds = 0.25f;
    // The new state is stored on either path, so closing a closed door stays silent even after an
    // instant change.
    const bool changes = std::exchange(_areDoorsOpened, areDoorsOpened) != areDoorsOpened;
    const Vec3 angles = areDoorsOpened ? _cellDoorsTransformOpenRot : Vec3();
    // A swing still under way would otherwise go on turning the door away from the new angles.
    KillTweens(*_cellDoorsTransform);
    if (instant) {
        _cellDoorsTransform->SetLocalEulerAngles(angles);
        return;
    }
    if (playSound && changes) PlaySound(areDoorsOpened ? SoundType::CellOpen : SoundType::CellClose, true);
    TweenLocalRotation(*_cellDoorsTransform, angles, SwingSeconds).ThenKillTweens();
}

} // namespace underbunk
