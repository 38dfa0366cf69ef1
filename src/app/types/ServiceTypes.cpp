#include "app/types/Types.h"

#include "engine/scene/TypeTable.h"

namespace underbunk {

void AddServiceTypes() {
    // One line for each feature.
}

} // namespace underbunk
