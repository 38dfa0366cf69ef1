#pragma once

// What nearly every component needs: nodes, fields, time, coroutines, events and tweens.

#include "engine/async/Event.h"
#include "engine/async/Routine.h"
#include "engine/async/Task.h"
#include "engine/base/Color.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Numbers.h"
#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "engine/base/Time.h"
#include "engine/io/Fields.h"
#include "engine/scene/Callbacks.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Node.h"
#include "engine/scene/Record.h"
#include "engine/scene/References.h"
#include "engine/scene/Template.h"
#include "engine/tween/NodeTweens.h"

#include <fmt/format.h>
