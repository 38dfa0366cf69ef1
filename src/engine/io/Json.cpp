/*
 * Parses JSON with a limit on nesting and writes it compactly.
 */
#include "engine/io/Json.h"

#include <stdexcept>

namespace underbunk {

Json ParseJson(std::string_view text) {
    constexpr int MaxDepth = 64;
    return Json::parse(text, [](int depth, Json::parse_event_t /*event*/, const Json& /*parsed*/) {
        // The parser calls this as it reads, so too deep a text is given up before it is built
        // whole.
        if (depth > MaxDepth) throw std::runtime_error("JSON is nested too deeply");
        return true;
    });
}

std::string ToJsonText(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

} // namespace underbunk
