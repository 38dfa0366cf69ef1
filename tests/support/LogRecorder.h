#pragma once

#include "engine/base/Log.h"

#include <string>
#include <vector>

namespace underbunk {

/// Keeps what the engine logs. An error that the test did not take fails it.
class LogRecorder {
public:
    LogRecorder() = default;
    ~LogRecorder();
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    /// For an Engine that this outlives.
    Log::Sink Sink();

    /// The messages of any level that hold the text.
    int Count(std::string_view text) const;
    /// Accepts the errors that hold the text as expected, and says how many there were.
    int TakeErrors(std::string_view text);

    const std::vector<std::string>& Lines() const { return _lines; }
    const std::vector<std::string>& Errors() const { return _errors; }

private:
    std::vector<std::string> _lines;
    std::vector<std::string> _errors;
};

} // namespace underbunk
