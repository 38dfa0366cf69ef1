#pragma once

#include "engine/scene/Component.h"

namespace underbunk {

/// An owner for routines that must outlast a change of scene.
class PloverRoutineRunner final : public Component {};

} // namespace underbunk
