#pragma once

#include "engine/base/Random.h"

#include <cstddef>
#include <vector>

namespace underbunk::ListExtensions {

/// Any item with equal chance; T's empty value when there is none.
template <class T>
T RandomItem(const std::vector<T>& list) {
    if (list.empty()) return T{};
    return list[static_cast<std::size_t>(Random::Range(0, static_cast<int>(list.size())))];
}

} // namespace underbunk::ListExtensions
