#pragma once

#include "calendar.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

// The holiday list, kept as an iCalendar file (RFC 5545) that any calendar program can export:
// each holiday an all-day event, on one day or on the days of a yearly rule.
inline constexpr const char* kHolidayFileName = "holidays.ics";
// Where a holiday file that could not be read is kept when the list is changed.
inline constexpr const char* kOldHolidayFileName = "holidays.ics.old";

struct HolidayEvent
{
    calendar::CivilDate date; // its first day: the start's calendar day, also for a timed event
    std::string name;
    std::string yearlyRule; // the RRULE of a yearly holiday (FREQ=YEARLY...); empty for one day
    std::vector<calendar::CivilDate> exceptions; // days the rule does not give (EXDATE)
    std::string uid;
};

struct HolidayList
{
    std::vector<HolidayEvent> events; // by date, then name
    bool leaveOut = false;            // whether the counts leave the holidays out
};

// What a file gave: the holidays, and a line for each event that was passed over and why.
struct ReadHolidays
{
    HolidayList list;
    std::vector<std::string> skipped;
};

// A file that is not a well-formed iCalendar: what is wrong, naming the line or the event.
struct HolidayFileError
{
    std::string message;
};

std::variant<ReadHolidays, HolidayFileError> ParseHolidays(const std::string& text);
// The whole text of a holiday file, following links; nothing when it is not there, cannot be
// read, is no regular file or is larger than any real calendar.
std::optional<std::string> ReadHolidayText(const std::string& path);
std::string FormatHolidays(const HolidayList& list);

// Every day of the events within 1752 to 9999, in no particular order.
std::vector<calendar::SerialDay> DaysOf(const std::vector<HolidayEvent>& events);

// What a yearly rule says, where it says it simply: every year on a day of a month, or on the
// first to fifth (or last to fifth-last) weekday of a month.
struct YearlyPattern
{
    enum class Kind {
        Day,
        Weekday,
        Other
    };
    Kind kind = Kind::Other;
    int month = 0;    // Day, Weekday: 1 to 12
    int day = 0;      // Day: 1 to 31
    int weekday = 0;  // Weekday: 1 = Sunday to 7 = Saturday
    int position = 0; // Weekday: 1 to 5 from the month's start, -1 to -5 from its end
};
// Other for a one-day event and for a rule that ends, skips years or says more.
YearlyPattern PatternOf(const HolidayEvent& event);

// Puts the events in the list's order: by date, then name.
void SortHolidays(std::vector<HolidayEvent>& events);
