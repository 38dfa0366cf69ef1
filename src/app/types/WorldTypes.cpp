#include "app/types/Types.h"

#include "engine/scene/TypeTable.h"
#include "world/tutorial/TutorialManager.h"

namespace underbunk {

void AddWorldTypes() {
    // One line for each feature.
    TypeTable::Add<TutorialManager>();
}

} // namespace underbunk
