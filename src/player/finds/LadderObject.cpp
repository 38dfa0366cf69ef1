/*
 * Hands the end screen to the loading system as a callback, with a fade of one second.
 */
#include "player/finds/LadderObject.h"

#include "core/ports/IScreens.h"
#include "core/startup/LoadingSystem.h"
#include "player/ports/Screens.h"

namespace underbunk {
namespace {

constexpr float ClimbFadeTime = 1;

} // namespace

void LadderObject::Interact(InteractionActionType action) {
    if (action != InteractionActionType::Use) return;
    // Set before the load begins, so that the ladder is not offered again meanwhile.
    _wasInteracted = true;
    const auto showEnding = [] { FindScreen<IEndGameScreen>()->EnableEndGameScreen(); };
    LoadingSystem::Instance()->HandleLoad(showEnding, "", ClimbFadeTime, 0, false);
}

} // namespace underbunk
