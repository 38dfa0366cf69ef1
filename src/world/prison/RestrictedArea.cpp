/*
 * Follows the player across the cell's trigger. The flag changes at once; the event waits in a
 * routine that the next crossing stops.
 */
#include "world/prison/RestrictedArea.h"

#include "player/body/PlayerObject.h"

namespace underbunk {
namespace {

constexpr float CrossingDelay = 0.25f;

} // namespace

void RestrictedArea::OnTriggerEnter(Collider& other) {
    if (IsPlayer(other)) Cross(false);
}

void RestrictedArea::OnTriggerStay(Collider& other) {
    // Still touching the trigger means inside, so the flag is corrected without an event.
    if (_isPlayerInRestrictedArea && IsPlayer(other)) _isPlayerInRestrictedArea = false;
}

void RestrictedArea::OnTriggerExit(Collider& other) {
    if (IsPlayer(other)) Cross(true);
}

void RestrictedArea::Cross(bool isOutside) {
    _isPlayerInRestrictedArea = isOutside;
    StopAllRoutines();
    Announce(isOutside);
}

Routine RestrictedArea::Announce(bool isOutside) {
    co_await Seconds{CrossingDelay};
    e_OnPlayerInRestrictedAreaStateChanged.Raise(isOutside);
}

} // namespace underbunk
