#include "app/types/Types.h"

#include "engine/gui/GuiTypes.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/TypeTable.h"

namespace underbunk {

void AddEngineTypes() {
    // One line for each feature.
    AddRenderTypes();
    AddGuiTypes();
    TypeTable::Add<AudioListener, AudioSource>();
}

} // namespace underbunk
