/*
 * Copies each message that the sink receives into one list and the errors into a second one; the
 * destructor fails the running test if TakeErrors has left any error there.
 */
#include "support/LogRecorder.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace underbunk {
namespace {

// The predicate keeps only a view, so the text must outlive it. An empty text matches every line.
auto Holding(std::string_view text) {
    return [text](const std::string& line) { return line.find(text) != std::string::npos; };
}

} // namespace

LogRecorder::~LogRecorder() { EXPECT_THAT(_errors, testing::IsEmpty()) << "Errors were logged"; }

Log::Sink LogRecorder::Sink() {
    return [this](LogLevel level, std::string_view message) {
        _lines.emplace_back(message);
        if (level == LogLevel::Error) _errors.emplace_back(message);
    };
}

int LogRecorder::Count(std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(_lines, Holding(text)));
}

int LogRecorder::TakeErrors(std::string_view text) { return static_cast<int>(std::erase_if(_errors, Holding(text))); }

} // namespace underbunk
