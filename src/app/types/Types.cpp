/*
 * Runs the seven type registrations in turn, the engine's components first.
 */
#include "app/types/Types.h"

namespace underbunk {

void AddAllTypes() {
    AddEngineTypes();
    AddCoreTypes();
    AddServiceTypes();
    AddPlayerTypes();
    AddWorldTypes();
    AddObjectiveTypes();
    AddUiTypes();
}

} // namespace underbunk
