#pragma once

#include "engine/base/Log.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace underbunk {

class BrokenPromise final : public std::logic_error {
public:
    explicit BrokenPromise(std::string_view promise) : std::logic_error("Broken promise: " + std::string(promise)) {}
};

/// A check for code that also runs outside the test framework.
inline void Require(bool holds, std::string_view promise) {
    if (!holds) throw BrokenPromise(promise);
}

/// Keeps the errors that an Engine logs. An exception in a component ends up as one of them.
class ErrorWatch {
public:
    /// For an Engine that this outlives.
    Log::Sink Sink() {
        return [this](LogLevel level, std::string_view message) {
            if (level == LogLevel::Error) _errors.emplace_back(message);
        };
    }

    void RequireNone() const { RequireNoneBut({}); }

    void RequireNoneBut(std::initializer_list<std::string_view> excuses) const {
        for (const std::string& error : _errors) {
            const auto isExcuse = [&](std::string_view excuse) { return error.find(excuse) != std::string::npos; };
            Require(std::ranges::any_of(excuses, isExcuse), "no error is logged, but: " + error);
        }
    }

private:
    std::vector<std::string> _errors;
};

} // namespace underbunk
