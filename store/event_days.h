#pragma once

#include "holiday_file.h"
#include "recurrence.h"
#include "time_zones.h"

#include <functional>
#include <optional>
#include <string>

// An RRULE's text as libical reads it, with what this program needs to know to follow it.
struct RuleText
{
    RuleParts parts;
    bool withinADay = false;        // it may repeat within a day: HOURLY, MINUTELY, SECONDLY,
                                    // or more than one BYHOUR, BYMINUTE or BYSECOND
    bool timesOfDay = false;        // it names times of day (BYHOUR, BYMINUTE, BYSECOND)
    bool otherCalendar = false;     // RSCALE names another calendar than the Gregorian
    std::optional<int> untilSecond; // the time of day of an UNTIL that has one
    bool untilUtc = false;          // UNTIL written in UTC (with Z)
};
// Nothing when libical cannot read the text.
std::optional<RuleText> ReadRule(const std::string& text);

// Whether a rule gives days year after year without end: it ends neither by COUNT nor by UNTIL.
bool Endless(const RuleParts& parts);

// Every day of each start of an event, one event at a time, with the zones it needs opened once.
class EventDays
{
public:
    // Calls add with each day from first to last that the event covers (see DaysOf), in no
    // particular order and maybe more than once.
    void ForEachDay(const HolidayEvent& event, const std::function<void(calendar::SerialDay)>& add,
        calendar::SerialDay first, calendar::SerialDay last);
    // The first and the last day that a start of the event covers, as days from the start.
    std::pair<int, int> SpanFrom(const HolidayEvent& event, calendar::SerialDay start);

private:
    // A rule's parts with its UNTIL made the last day on which the event may start.
    RuleParts PartsFollowed(const HolidayEvent& event, const RuleText& rule);

    ZoneClocks m_clocks;
};
