#pragma once

#include "engine/scene/Component.h"

namespace underbunk {

/// Marks ground that is dirt.
class GroundObject final : public Component {};

} // namespace underbunk
