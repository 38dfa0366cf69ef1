/*
 * Opens the statistics screen when the mirror is used and ignores other actions.
 */
#include "world/cell/MirrorObject.h"

#include "core/ports/IScreens.h"
#include "world/ports/Screens.h"

namespace underbunk {

void MirrorObject::Interact(InteractionActionType action) {
    if (action == InteractionActionType::Use) FindScreen<IStatsScreen>()->EnableStatsScreen();
}

} // namespace underbunk
