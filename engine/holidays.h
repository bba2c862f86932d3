#pragma once

#include "calendar.h"
#include "skipped_weekdays.h"

#include <cstdint>
#include <span>
#include <vector>

// The days a count leaves out besides the skipped weekdays: holidays, by calendar day. Counting
// and walking stay closed-form: the weekdays by whole weeks, the holidays by binary search in a
// sorted array, so a span of millions of days with thousands of holidays costs a few dozen steps.
class HolidayDays
{
public:
    HolidayDays() = default;
    // Any order, duplicates allowed.
    explicit HolidayDays(std::vector<calendar::SerialDay> days);

    bool Empty() const { return m_days.empty(); }
    std::span<const calendar::SerialDay> Days() const { return m_days; }

    // The holidays on weekdays that the mask keeps, sorted: those a count leaves out on top of
    // the skipped weekdays. Kept for the last mask asked for.
    std::span<const calendar::SerialDay> OnKeptWeekdays(const SkippedWeekdays& weekdays) const;

private:
    std::vector<calendar::SerialDay> m_days; // sorted, each once
    mutable std::vector<calendar::SerialDay> m_kept;
    mutable unsigned m_keptMask = ~0U; // the mask m_kept was made for; none yet
};

// The days a count keeps: not a skipped weekday and not a holiday.
class KeptDays
{
public:
    // keptHolidays: sorted holidays, each on a weekday that weekdays keeps.
    KeptDays(const SkippedWeekdays& weekdays, std::span<const calendar::SerialDay> keptHolidays);

    const SkippedWeekdays& Weekdays() const { return m_weekdays; }
    // Kept days in [from, to); 0 when to is not after from.
    std::int64_t CountBetween(calendar::SerialDay from, calendar::SerialDay to) const;
    // Holidays left out in [from, to).
    std::int64_t HolidaysBetween(calendar::SerialDay from, calendar::SerialDay to) const;

    // Counts the holidays left out among the days just before a fixed day, for a walk back that
    // stops ever farther from it: each count searches only the holidays the last one passed.
    class HolidaysBefore
    {
    public:
        HolidaysBefore(const KeptDays& kept, calendar::SerialDay end);
        // Holidays in [end - days, end). Preconditions: days >= 0, and at least the days of the
        // call before.
        std::int64_t operator()(std::int64_t days);

    private:
        std::span<const calendar::SerialDay> m_holidays;
        calendar::SerialDay m_end;
        std::span<const calendar::SerialDay>::iterator m_last;  // the first holiday from end
        std::span<const calendar::SerialDay>::iterator m_first; // the first one counted last
    };

    // The day on which a walk from start ends after passing count kept days, one day at a time
    // forward or back; start itself is not counted. Preconditions: count > 0 and at least one
    // weekday kept.
    calendar::SerialDay WalkForward(calendar::SerialDay start, std::int64_t count) const;
    calendar::SerialDay WalkBack(calendar::SerialDay start, std::int64_t count) const;

private:
    const SkippedWeekdays& m_weekdays;
    std::span<const calendar::SerialDay> m_holidays;
};
