/*
 * Converts between calendar parts and a count of milliseconds on a clock without a time zone.
 * Parts are validated before they become a time point, and GetParts splits a time point back into
 * date and time of day. Both current times come from the device's milliseconds since 1970; local
 * time adds the device's offset.
 */
#include "core/time/DateTime.h"

#include "engine/io/IDevice.h"

#include <fmt/format.h>

#include <stdexcept>

namespace underbunk {
namespace {

std::chrono::year_month_day DateOf(const DateTime::Parts& parts) {
    return std::chrono::year(parts.year) / parts.month / parts.day;
}

} // namespace

DateTime::DateTime(const Parts& parts) {
    if (!IsValid(parts)) throw std::invalid_argument("The parts do not form a date and time");
    _time = std::chrono::local_days(DateOf(parts)) + std::chrono::hours(parts.hour) +
            std::chrono::minutes(parts.minute) + std::chrono::seconds(parts.second);
}

// An offset of 3600 turns 12:00 UTC into 13:00.
DateTime DateTime::Now() { return UtcNow() + std::chrono::seconds(Device().UtcOffsetSeconds()); }

DateTime DateTime::UtcNow() { return DateTime(TimePoint(Duration(Device().MillisecondsSince1970()))); }

bool DateTime::IsValid(const Parts& parts) {
    const auto isWithin = [](int value, int first, int last) { return value >= first && value <= last; };
    // The ranges are tested before DateOf, because chrono's month and day hold only small numbers
    // reliably. ok() then rejects days that the month lacks, such as 30 February.
    return isWithin(parts.year, 1, 9999) && isWithin(parts.month, 1, 12) && isWithin(parts.day, 1, 31) &&
           DateOf(parts).ok() && isWithin(parts.hour, 0, 23) && isWithin(parts.minute, 0, 59) &&
           isWithin(parts.second, 0, 59);
}

DateTime::Parts DateTime::GetParts() const {
    // Rounds down, not towards zero, for times before 1970 are negative: one millisecond before
    // 1970 belongs to 31 December 1969, 23:59:59.
    const auto midnight = std::chrono::floor<std::chrono::days>(_time);
    const std::chrono::year_month_day date(midnight);
    const std::chrono::hh_mm_ss time(_time - midnight);
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = static_cast<int>(time.hours().count()),
            .minute = static_cast<int>(time.minutes().count()),
            .second = static_cast<int>(time.seconds().count())};
}

std::string DateTime::ToText() const {
    const auto [year, month, day, hour, minute, second] = GetParts();
    // Fixed widths make texts sort by time; Min() gives "0001-01-01 00:00:00".
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, hour, minute, second);
}

} // namespace underbunk
