#pragma once

#include "calendar.h"

#include <array>
#include <functional>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

// A yearly recurrence (an iCalendar RRULE with FREQ=YEARLY) as the lists it names. Weekdays are
// numbered 1 = Sunday to 7 = Saturday.
struct YearlyRuleParts
{
    int interval = 1;                          // every this many years
    int count = 0;                             // the most days it gives in all; 0 for no limit
    std::optional<calendar::CivilDate> until;  // the last day it may give
    std::vector<int> months;                   // BYMONTH, 1 to 12
    std::vector<int> weekNumbers;              // BYWEEKNO, from the start (1) or the end (-1)
    std::vector<int> yearDays;                 // BYYEARDAY, likewise
    std::vector<int> monthDays;                // BYMONTHDAY, likewise
    std::vector<std::pair<int, int>> weekdays; // BYDAY: the place (0 for every one) and weekday
    std::vector<int> setPositions;             // BYSETPOS, among the days of a year
    int weekStart = 2;                         // WKST, the first day of a week
};

// The days of a yearly rule from its first day, as RFC 5545 spells them out: the BY lists expand
// or limit the days of each year in their order there, with the first day's month, day and
// weekday where the rule names none. The Gregorian calendar repeats itself every 400 years, so
// the days of each year come from one cycle of 400 years, worked out once: a rule costs the same
// whatever its years, its interval or its count.
class YearlyRule
{
public:
    // A rule that gives more than limit days in some year is worked out no further: it gives no
    // day, and MostDaysAYear says more than limit.
    YearlyRule(const YearlyRuleParts& parts, const calendar::CivilDate& start,
        int limit = std::numeric_limits<int>::max());

    // The most days it gives in any year.
    int MostDaysAYear() const { return m_mostDaysAYear; }
    // Calls add with every day it gives from its first day up to 31 December 9999 (or up to
    // last), in order, within its count and its last day.
    void ForEachDay(const std::function<void(calendar::SerialDay)>& add,
        calendar::SerialDay last = std::numeric_limits<calendar::SerialDay>::max()) const;

private:
    // The days it gives in the year, sorted, each once; spelt out for a year in the cycle.
    std::vector<calendar::SerialDay> DaysOfYear(int year) const;
    std::vector<calendar::SerialDay> Candidates(int year) const;

    YearlyRuleParts m_parts;
    calendar::CivilDate m_start;
    // The days of the years with each place in the cycle, as days from their 1 January.
    std::array<std::vector<int>, 400> m_cycle;
    int m_mostDaysAYear = 0;
};
