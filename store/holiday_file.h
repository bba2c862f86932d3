#pragma once

#include "calendar.h"
#include "store_result.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

// The holiday list, kept as an iCalendar file (RFC 5545) that any calendar program can export:
// each holiday an all-day event, on one day or on the days of a yearly rule.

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

// Why an event of a file is passed over rather than read as a holiday.
enum class PassedOver {
    NotYearly,          // it repeats, but not yearly
    OutsideRange,       // it falls outside 1752 to 9999
    TooManyDays,        // its rule gives more than kMostDaysAYear days in some year
    OtherCalendar,      // its rule follows another calendar than the Gregorian (RSCALE)
    NoSuchWeekday,      // its rule names a weekday numbered 0 (BYDAY=0MO)
    WeeksEveryFewYears, // its rule numbers weeks (BYWEEKNO) and skips years (INTERVAL)
};
// A yearly rule that gives more days than this in a year is no holiday.
inline constexpr int kMostDaysAYear = 31;

struct SkippedEvent
{
    int index;        // the event's place among the file's events, from 1
    std::string name; // its SUMMARY, maybe empty
    PassedOver reason;
};

// What a file gave: the holidays, and the events that were passed over and why.
struct ReadHolidays
{
    HolidayList list;
    std::vector<SkippedEvent> skipped;
};

// A text value (a name, a UID) as iCalendar allows it and as it reads back once written: UTF-8,
// with a byte of no character as U+FFFD, no control character but tab and line end, and no
// blanks around it.
std::string CalendarText(const std::string& text);

// Every event read gets a UID, made from its contents when the file gave none. A text that is not
// a well-formed iCalendar is refused, naming the line or the event; so is one nested deeper than
// any calendar or with a line longer than any calendar's, before libical reads it.
StoreResult<ReadHolidays> ParseHolidays(const std::string& text);
// The whole text of a holiday file, following links; Unreadable when it cannot be read (not
// there, no regular file, not allowed), HolidayFileTooLarge when larger than any real calendar.
StoreResult<std::string> ReadHolidayText(const std::string& path);
// What reads back as the same list: an event without a name is written without SUMMARY.
std::string FormatHolidays(const HolidayList& list);

// Every day of the events within 1752 to 9999, sorted, each once. A yearly rule gives all its
// days up to 9999, within its COUNT and UNTIL, every INTERVAL years; an event that cannot be
// followed (see PassedOver) gives none. Memory stays within a set of the supported days.
std::vector<calendar::SerialDay> DaysOf(const std::vector<HolidayEvent>& events);

// The days of the events from first to last with their names, by day; the names of the events
// that fall on the same day joined, each once.
std::vector<std::pair<calendar::SerialDay, std::string>> NamedDaysBetween(
    const std::vector<HolidayEvent>& events, calendar::SerialDay first, calendar::SerialDay last);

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
