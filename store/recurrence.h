#pragma once

#include "calendar.h"

#include <array>
#include <functional>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

// How often a rule repeats: the stretch of time whose days each repetition gives.
enum class Frequency {
    Daily,
    Weekly,
    Monthly,
    Yearly,
};

// An iCalendar recurrence rule (RRULE) as the lists it names. Weekdays are numbered 1 = Sunday
// to 7 = Saturday.
struct RuleParts
{
    Frequency frequency = Frequency::Yearly;
    int interval = 1;                          // every this many days, weeks, months or years
    int count = 0;                             // the most starts it gives in all; 0 for no limit
    std::optional<calendar::CivilDate> until;  // the last day it may give
    std::vector<int> months;                   // BYMONTH, 1 to 12
    std::vector<int> weekNumbers;              // BYWEEKNO, from the start (1) or the end (-1)
    std::vector<int> yearDays;                 // BYYEARDAY, likewise
    std::vector<int> monthDays;                // BYMONTHDAY, likewise
    std::vector<std::pair<int, int>> weekdays; // BYDAY: the place (0 for every one) and weekday
    std::vector<int> setPositions;             // BYSETPOS, among the days of each repetition
    int weekStart = 2;                         // WKST, the first day of a week
};

// Whether the rule repeats by whole years: yearly, or monthly every twelve months or a multiple.
bool RepeatsByYears(const RuleParts& parts);

// The days a rule gives from its first day (DTSTART), as RFC 5545 spells them out: each BY list
// keeps the days it names, those of BYDAY with a place counted within the month when the rule
// names months (or repeats monthly), else within the year; where the rule names no day, the first
// day's month, day or weekday stands in. The first day is always the first the rule gives, and
// counts towards COUNT, whether or not the rule would give it.
//
// The program spells the rules out itself rather than through libical, whose iterator stops in
// 2582: holidays are followed to 9999. A rule that repeats by whole years (yearly, or monthly
// every twelve months) takes the days of each year from one cycle of 400 years, after which the
// Gregorian calendar repeats itself, worked out once: it costs the same whatever its years, its
// interval or its count. Rules by days, weeks or months walk their repetitions one by one, so
// they are meant for rules that end.
class Recurrence
{
public:
    // A yearly rule that gives more than limit days in some year is worked out no further: it
    // gives its first day alone, and MostDaysAYear says more than limit.
    Recurrence(const RuleParts& parts, const calendar::CivilDate& start,
        int limit = std::numeric_limits<int>::max());

    // The most days a rule that repeats by whole years gives in any year.
    int MostDaysAYear() const { return m_mostDaysAYear; }
    // Calls add with every day it gives from its first day up to 31 December 9999 (or up to
    // last), in order, within its count and its last day.
    void ForEachDay(const std::function<void(calendar::SerialDay)>& add,
        calendar::SerialDay last = std::numeric_limits<calendar::SerialDay>::max()) const;

private:
    // Whether the day is one the lists name.
    bool Matches(calendar::SerialDay day) const;
    bool InWeeks(calendar::SerialDay day) const;
    bool AtPlace(calendar::SerialDay day, int place) const;
    // The days of one repetition, sorted, each once: the year, month, week or day from first.
    std::vector<calendar::SerialDay> DaysOfYear(int year) const;
    std::vector<calendar::SerialDay> DaysBetween(
        calendar::SerialDay first, calendar::SerialDay last) const;
    std::vector<calendar::SerialDay> Chosen(std::vector<calendar::SerialDay> days) const;
    // The start of the repetition after the one from period.
    calendar::SerialDay NextPeriod(calendar::SerialDay period) const;

    RuleParts m_parts;
    calendar::CivilDate m_start;
    bool m_placesInMonth = false; // BYDAY places count within the month, else the year
    // A yearly rule's days of the years with each place in the cycle, from their 1 January.
    std::array<std::vector<int>, 400> m_cycle;
    int m_mostDaysAYear = 0;
};
