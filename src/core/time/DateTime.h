#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <string>

namespace underbunk {

/// A reading of the device's wall clock, without a time zone. It starts as Min().
class DateTime {
public:
    using Duration = std::chrono::milliseconds;

    struct Parts {
        int year = 1;
        int month = 1;
        int day = 1;
        int hour = 0;
        int minute = 0;
        int second = 0;
    };

    DateTime() = default;
    /// Throws std::invalid_argument unless the parts are a moment of the years 1 to 9999.
    explicit DateTime(const Parts& parts);

    /// Midnight at the start of 1 January of the year 1.
    static DateTime Min() { return {}; }
    /// Local time.
    static DateTime Now();
    static DateTime UtcNow();
    static bool IsValid(const Parts& parts);

    Parts GetParts() const;
    /// Such as "2026-01-31 18:05:09".
    std::string ToText() const;

    DateTime operator+(Duration duration) const { return DateTime(_time + duration); }
    Duration operator-(DateTime earlier) const { return _time - earlier._time; }
    auto operator<=>(const DateTime&) const = default;

private:
    using TimePoint = std::chrono::local_time<Duration>;

    explicit DateTime(TimePoint time) : _time(time) {}

    TimePoint _time = std::chrono::local_days(std::chrono::year(1) / 1 / 1);
};

} // namespace underbunk
