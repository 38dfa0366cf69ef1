#pragma once

#include <chrono>

namespace underbunk {

/// How long the work takes by the wall clock, in seconds.
template <class Work>
double SecondsTakenBy(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace underbunk
