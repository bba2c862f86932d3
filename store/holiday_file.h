#pragma once

#include "calendar.h"
#include "store_result.h"
#include "time_zones.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

// The holiday list, kept as an iCalendar file (RFC 5545) that any calendar program can export:
// each holiday an event of a day or a span of days, or of a time of day, once or on the days of
// a rule, with days added and taken away.

// The time of day of an event that has one, and how long it lasts.
struct EventClock
{
    int second = 0;          // its start's time of day, in seconds from midnight [0, 86399]
    std::string zone;        // the IANA zone it is kept in, kUtcZone, or empty for the user's
                             // own wall clock (a floating time)
    std::int64_t length = 0; // seconds from its start to its end

    bool operator==(const EventClock&) const = default;
};

struct HolidayEvent
{
    calendar::CivilDate date; // its first start (DTSTART): for a timed event, the day in its zone
    std::string name;
    // Its RRULE: one that repeats by whole years, or one that ends; empty for none.
    std::string rule;
    std::vector<calendar::CivilDate> exceptions; // starts it does not have (EXDATE), by day
    std::string uid;
    std::vector<calendar::CivilDate> additions = {}; // starts besides its rule's (RDATE)
    int days = 1; // an all-day event's days from each start (its DTEND is the day after)
    std::optional<EventClock> clock = {}; // a timed event's time of day, zone and length
    // When it was written last (DTSTAMP), in UTC: 20270103T225721Z; empty for none.
    std::string stamp = {};
};

// The calendar's property that keeps whether the counts leave the holidays out: TRUE or FALSE.
inline constexpr const char* kLeaveOutProperty = "X-VELMORA-LEAVE-OUT";

struct HolidayList
{
    std::vector<HolidayEvent> events; // by date, then name
    bool leaveOut = false;            // whether the counts leave the holidays out
};

// Why an event of a file is passed over rather than read as a holiday.
enum class PassedOver {
    RepeatsOften,      // it repeats without end more often than yearly
    RepeatsWithinADay, // its rule repeats by the hour, minute or second
    OutsideRange,      // it falls outside 1752 to 9999
    TooManyDays,       // its rule gives more than kMostDaysAYear days in some year, without end
    OtherCalendar,     // its rule follows another calendar than the Gregorian (RSCALE)
    NoSuchWeekday,     // its rule names a weekday numbered 0 (BYDAY=0MO)
    Cancelled,         // it is cancelled (STATUS:CANCELLED)
    UnknownTimeZone,   // its time is in a zone that neither the file nor the program knows
    WithoutStart,      // it has no start date (DTSTART)
    Malformed,         // a property that cannot be read: a broken date, a rule with INTERVAL=0
};
// Every kind, in the order the reports list them.
inline constexpr PassedOver kEveryPassedOver[] = {
    PassedOver::RepeatsOften,
    PassedOver::RepeatsWithinADay,
    PassedOver::OutsideRange,
    PassedOver::TooManyDays,
    PassedOver::OtherCalendar,
    PassedOver::NoSuchWeekday,
    PassedOver::Cancelled,
    PassedOver::UnknownTimeZone,
    PassedOver::WithoutStart,
    PassedOver::Malformed,
};
// A yearly rule without end that gives more days than this in a year is no holiday.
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

// Every event read gets a UID, made from its contents when the file gave none. An event that
// changes one start of another (the same UID, with RECURRENCE-ID) takes that start away from it,
// and unless it is cancelled is a holiday of its own, its UID the other's followed by "/" and the
// day it changes. An event that cannot be read or followed is passed over and named, and the
// others count. A text that is not a well-formed iCalendar is refused, naming the line; so is one
// nested deeper than any calendar or with a line longer than any calendar's, before libical
// reads it.
StoreResult<ReadHolidays> ParseHolidays(const std::string& text);
// Events whose text is known, by their text as the file holds it.
using KnownEvents = std::unordered_map<std::string_view, const HolidayEvent*>;
// The same, taking an event whose text is known as the event it stands for, so that a long list
// read again costs what changed: the text of an event as this program writes it reads as that
// event. An event of a time in a zone is read all the same, as the file defines its zones.
StoreResult<ReadHolidays> ParseHolidays(const std::string& text, const KnownEvents& known);
// The whole text of a holiday file, following links; Unreadable when it cannot be read (not
// there, no regular file, not allowed), HolidayFileTooLarge when larger than any real calendar.
StoreResult<std::string> ReadHolidayText(const std::string& path);

// Every day the events cover within 1752 to 9999, sorted, each once. Each start of an event
// (DTSTART, the days of its rule to 9999 within its COUNT and UNTIL, and RDATE, less EXDATE)
// covers its days: an all-day event's from that day, a timed event's from its start to its end in
// the user's time zone (UserDayAt). Memory stays within a set of the supported days.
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
// Other for an event without a rule and for a rule that ends, skips years or says more.
YearlyPattern PatternOf(const HolidayEvent& event);

// Whether the event comes back year after year: its rule repeats by whole years.
bool RepeatsYearly(const HolidayEvent& event);

// The first and the last day that the event's first start (DTSTART) covers, in the user's time
// zone for a timed event.
std::pair<calendar::SerialDay, calendar::SerialDay> FirstDaysOf(const HolidayEvent& event);

// Whether the event is of a time in a named zone, which the file defines (VTIMEZONE).
bool InAZone(const HolidayEvent& event);

// The list's order: by date, then name.
bool ListsBefore(const HolidayEvent& a, const HolidayEvent& b);
// Puts the events in the list's order, those alike in the order they had.
void SortHolidays(std::vector<HolidayEvent>& events);
