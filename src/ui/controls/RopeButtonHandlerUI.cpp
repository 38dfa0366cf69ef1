/*
 * Refreshes the button's dimming every frame, but only once the game is initialized; the player is
 * looked up then and kept.
 */
#include "ui/controls/RopeButtonHandlerUI.h"

#include "core/startup/GameManager.h"
#include "player/PlayerManager.h"

namespace underbunk {

void RopeButtonHandlerUI::Update() {
    if (!IsGameInitialized()) return;
    if (!_playerObject) _playerObject = &Player();
    HandleButtonColor(_playerObject->CanUseRope());
}

} // namespace underbunk
