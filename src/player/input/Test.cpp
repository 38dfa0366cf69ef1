/*
 * Flips the cursor lock each time the unlock action is performed; the flag starts as locked, so
 * the first press frees the cursor.
 */
#include "player/input/Test.h"

#include "engine/base/Application.h"
#include "player/input/PlayerInputSystem.h"

namespace underbunk {

void Test::Start() {
    InputAction& unlockMouse = *PlayerInputSystem::Instance()->Inputs().Player().UnlockMouse;
    unlockMouse.Reset();
    unlockMouse.e_OnPerformed.Subscribe(this, &Test::ToggleCursorLock);
}

void Test::ToggleCursorLock() {
    _isMouseLocked = !_isMouseLocked;
    Application::Current().isCursorLocked = _isMouseLocked;
}

} // namespace underbunk
