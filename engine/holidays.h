#pragma once

#include "calendar.h"
#include "skipped_weekdays.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

// The holidays that fall on the weekdays a count keeps, sorted, with an index that counts those
// before a day in a few operations whatever their number. Never changes once made.
class KeptHolidays
{
public:
    // days: sorted, each once.
    KeptHolidays(std::span<const calendar::SerialDay> days, const SkippedWeekdays& weekdays);

    std::span<const calendar::SerialDay> Days() const { return m_days; }
    // Holidays before day.
    std::int64_t Before(calendar::SerialDay day) const;

private:
    std::vector<calendar::SerialDay> m_days;
    // Where each block of days from the first holiday on starts among the holidays, so that a
    // count searches only one block's; the blocks are about as many as the holidays.
    int m_blockShift = 0;                     // a block is 2 to this power days
    std::vector<std::uint32_t> m_blockStarts; // one more than the blocks: the end
};

// The days a count leaves out besides the skipped weekdays: holidays, by calendar day. Counting
// and walking stay closed-form: the weekdays by whole weeks, the holidays through an index or by
// binary search in a sorted array, so a span of millions of days with thousands of holidays costs
// a few dozen steps.
class HolidayDays
{
public:
    HolidayDays() = default;
    // Any order, duplicates allowed.
    explicit HolidayDays(std::vector<calendar::SerialDay> days);

    bool Empty() const { return m_days.empty(); }
    std::span<const calendar::SerialDay> Days() const { return m_days; }

    // Those on weekdays that the mask keeps: made once for each mask in a row and shared, so that
    // a recalculation does not make them anew, and an earlier holder keeps what it has.
    std::shared_ptr<const KeptHolidays> OnKeptWeekdays(const SkippedWeekdays& weekdays) const;

private:
    std::vector<calendar::SerialDay> m_days; // sorted, each once
    mutable std::shared_ptr<const KeptHolidays> m_lastKept;
    mutable unsigned m_lastKeptMask = 0;
};

// The days a count keeps: not a skipped weekday and not a holiday.
class KeptDays
{
public:
    explicit KeptDays(const SkippedWeekdays& weekdays);
    // Holidays on skipped weekdays are left out once, as skipped weekdays.
    KeptDays(const SkippedWeekdays& weekdays, const HolidayDays& holidays);

    const SkippedWeekdays& Weekdays() const { return m_weekdays; }
    // Kept days in [from, to); 0 when to is not after from.
    std::int64_t CountBetween(calendar::SerialDay from, calendar::SerialDay to) const;
    // Holidays left out in [from, to).
    std::int64_t HolidaysBetween(calendar::SerialDay from, calendar::SerialDay to) const;

    // The day on which a walk from start ends after passing count kept days, one day at a time
    // forward or back; start itself is not counted. Preconditions: count > 0 and at least one
    // weekday kept.
    calendar::SerialDay WalkForward(calendar::SerialDay start, std::int64_t count) const;
    calendar::SerialDay WalkBack(calendar::SerialDay start, std::int64_t count) const;

private:
    std::span<const calendar::SerialDay> Holidays() const;

    SkippedWeekdays m_weekdays;
    std::shared_ptr<const KeptHolidays> m_holidays; // none without a list
};
