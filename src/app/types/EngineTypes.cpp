#include "app/types/Types.h"

#include "engine/gui/GuiTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/TypeTable.h"

namespace underbunk {

void AddEngineTypes() {
    // One line for each feature.
    AddRenderTypes();
    AddGuiTypes();
}

} // namespace underbunk
