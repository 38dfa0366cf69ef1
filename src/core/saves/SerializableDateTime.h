#pragma once

#include "core/saves/SavedValues.h"
#include "core/time/DateTime.h"

namespace underbunk {

/// A date and time in a save, to the second.
struct SerializableDateTime {
    SerializableDateTime() = default;
    explicit SerializableDateTime(DateTime dateTime);

    bool IsValid() const { return DateTime::IsValid({Year, Month, Day, Hour, Minute, Second}); }
    /// Throws std::invalid_argument unless IsValid.
    DateTime GetDateTime() const { return DateTime({Year, Month, Day, Hour, Minute, Second}); }

    void ListSavedMembers(SavedMembers& members);

    int Year = 0;
    int Month = 0;
    int Day = 0;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
};

} // namespace underbunk
