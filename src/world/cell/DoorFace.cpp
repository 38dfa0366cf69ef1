/*
 * Switches the door's collider on while the guard is away and off otherwise.
 */
#include "world/cell/DoorFace.h"

#include "world/cell/PlayerCellDoors.h"

namespace underbunk {

void DoorFace::Update() {
    const bool isSolid = PlayerCellDoors::IsGuardAway();
    if (_collider->IsEnabled() != isSolid) _collider->SetEnabled(isSolid);
}

} // namespace underbunk
