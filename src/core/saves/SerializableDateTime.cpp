/*
 * Converts a clock reading into separate calendar fields and lists these for the save.
 */
#include "core/saves/SerializableDateTime.h"

namespace underbunk {

// Parts end at the second, so milliseconds are lost: 18:05:09.900 is stored as 18:05:09.
SerializableDateTime::SerializableDateTime(DateTime dateTime) {
    const DateTime::Parts parts = dateTime.GetParts();
    Year = parts.year;
    Month = parts.month;
    Day = parts.day;
    Hour = parts.hour;
    Minute = parts.minute;
    Second = parts.second;
}

void SerializableDateTime::ListSavedMembers(SavedMembers& members) {
    members.Add("Year", Year);
    members.Add("Month", Month);
    members.Add("Day", Day);
    members.Add("Hour", Hour);
    members.Add("Minute", Minute);
    members.Add("Second", Second);
}

} // namespace underbunk
