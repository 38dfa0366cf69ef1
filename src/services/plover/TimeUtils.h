#pragma once

#include "engine/io/IDevice.h"

namespace underbunk::TimeUtils {

/// Whole seconds since 1970, in UTC.
inline int NowSeconds() { return static_cast<int>(Device().MillisecondsSince1970() / 1000); }

} // namespace underbunk::TimeUtils
