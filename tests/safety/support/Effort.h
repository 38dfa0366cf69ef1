#pragma once

#include "engine/base/Numbers.h"

#include <cstdlib>

namespace underbunk {

/// How far a test goes: the short form, unless the environment variable asks for more.
inline int Effort(const char* variable, int shortForm) {
    const char* value = std::getenv(variable);
    return value ? ParseInt(value).value() : shortForm;
}

} // namespace underbunk
