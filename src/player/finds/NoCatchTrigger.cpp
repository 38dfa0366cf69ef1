/*
 * Sets the prison's hole checking flag when the player enters and clears it when he leaves,
 * ignoring all other colliders.
 */
#include "player/finds/NoCatchTrigger.h"

#include "core/ports/Port.h"
#include "player/body/PlayerObject.h"
#include "player/ports/IPrison.h"

namespace underbunk {

void NoCatchTrigger::OnTriggerEnter(Collider& other) {
    if (IsPlayer(other)) Port<IPrison>()->SetHoleCheckingFlag(true);
}

void NoCatchTrigger::OnTriggerExit(Collider& other) {
    if (IsPlayer(other)) Port<IPrison>()->SetHoleCheckingFlag(false);
}

} // namespace underbunk
