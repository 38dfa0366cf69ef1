#pragma once

#include "engine/scene/Component.h"

namespace underbunk {

/// A piece of the Terrain. A hit on dirt is one whose collider's node has this component.
class TerrainChunk final : public Component {};

} // namespace underbunk
