#pragma once

#include "engine/base/Object.h"

#include <vector>

namespace underbunk {

/// Keeps the first argument of every call of an event.
template <class Value>
struct Listener final : Object {
    template <class AnyEvent>
    explicit Listener(AnyEvent& event) {
        event.Subscribe(this, [this](Value value, const auto&... /*others*/) { heard.push_back(value); });
    }

    std::vector<Value> heard;
};

} // namespace underbunk
