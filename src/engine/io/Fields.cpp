/*
 * Strikes each claimed name off a list, so that whatever remains was never asked for.
 */
#include "engine/io/Fields.h"

namespace underbunk {

std::optional<ContentValue> Fields::Claim(std::string_view name) {
    std::erase(_unclaimed, name);
    return _source.Member(name);
}

void Fields::RefuseUnclaimed() const {
    if (!_unclaimed.empty()) Fail("unknown field \"" + _unclaimed.front() + "\"");
}

} // namespace underbunk
