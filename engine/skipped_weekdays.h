#pragma once

#include "calendar.h"

#include <cstdint>

// The days of the week that a count or a walk leaves out. Everything is computed from whole
// weeks and a mask of the days within one week, so spans of millions of days cost the same as
// one week.
// The skip boxes of the window run Monday to Sunday, box 0 to 6; days of the week count
// 1 = Sunday ... 7 = Saturday.
constexpr int DayOfWeekOfBox(int box)
{
    return box == 6 ? 1 : box + 2;
}

constexpr int BoxOfDayOfWeek(int dayOfWeek)
{
    return (dayOfWeek + 5) % 7;
}

class SkippedWeekdays
{
public:
    // skippedBoxes: Monday to Sunday, as the boxes run; an entry of exactly 1 leaves that
    // weekday out.
    static SkippedWeekdays OfBoxes(const int (&skippedBoxes)[7]);
    // skipByDow is indexed by day of week, 1 = Sunday ... 7 = Saturday; an entry of exactly 1
    // leaves that weekday out, any other value counts it. Index 0 is not read.
    explicit SkippedWeekdays(const int (&skipByDow)[8]);

    int CountedPerWeek() const { return m_countedPerWeek; }
    // Bit d - 1 set: day of week d (1 = Sunday ... 7 = Saturday) is counted.
    unsigned CountedMask() const { return m_counted; }
    bool Counts(calendar::SerialDay day) const
    {
        return (m_counted >> (calendar::DayOfWeek(day) - 1)) & 1U;
    }

    // Counted days in [from, to); 0 when to is not after from.
    std::int64_t CountBetween(calendar::SerialDay from, calendar::SerialDay to) const;

    // The day on which a walk from start ends after passing count counted days, moving one day
    // at a time forward (Later) or back (Ago); start itself is not counted.
    // Preconditions: count > 0 and CountedPerWeek() > 0.
    calendar::SerialDay WalkForward(calendar::SerialDay start, std::int64_t count) const;
    calendar::SerialDay WalkBack(calendar::SerialDay start, std::int64_t count) const;

private:
    calendar::SerialDay Walk(calendar::SerialDay start, std::int64_t count, int direction) const;
    unsigned m_counted = 0; // bit d - 1 set: day of week d is counted
    int m_countedPerWeek = 0;
};
