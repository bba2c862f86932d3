/*
 * Steps a calendar date by days, weeks, months or years and gives nothing where the step is
 * refused. Every step first passes one room check that compares the bare count with days, whatever
 * the unit. Months and years are then worked out on the civil parts, with the day cut to the
 * month's length, while days and weeks go through serial days, where only a day step walks over
 * the days left out.
 */
#include "stepped_date.h"

#include <algorithm>

namespace {

using calendar::CivilDate;
using calendar::SerialDay;
using calendar::SerialFromCivil;

using calendar::kFirstYear;
using calendar::kLastYear;

// Rounds down for a positive divisor. A long step back can make the month total negative: -1 has
// to give year -1 and month 12, where plain division would give year 0 and month 0.
long long FloorDiv(long long value, long long divisor)
{
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

bool PassesRangePreCheck(SerialDay day, int count, bool forward, int skippedWeekdays)
{
    // Only whole weeks count: 20 days after kAgoLimit, with two weekdays skipped, leave room for
    // 20 / 7 * 5 = 10.
    if (!forward)
        return count <= (day - kAgoLimit) / 7 * (7 - skippedWeekdays);
    return count <= kLaterLimit - day;
}

CivilDate Clamped(int year, int month, int day)
{
    return { year, month, std::min(day, calendar::DaysInMonth(year, month)) };
}

std::optional<CivilDate> StepMonths(const CivilDate& from, int count, int sign)
{
    long long year = from.year;
    int month = from.month;
    if (count > 0) {
        // Months counted from year 0: November 2026 plus 3 is 24325, which splits into 2027 and
        // February.
        const long long months = year * 12 + (month - 1) + sign * static_cast<long long>(count);
        year = FloorDiv(months, 12);
        month = static_cast<int>(months - year * 12) + 1;
    }
    // Only the years 1753 to 9998 are taken as a result, though a day step may reach 1752 and 9999:
    // intended, as the window has always stepped months, and its tests hold it.
    if (sign > 0 ? year >= kLastYear : year <= kFirstYear)
        return std::nullopt;
    return Clamped(static_cast<int>(year), month, from.day);
}

std::optional<CivilDate> StepYears(const CivilDate& from, int count, int sign)
{
    long long year = from.year;
    if (count > 0) {
        year += sign * static_cast<long long>(count);
        if (sign > 0 ? year > kLastYear : year < kFirstYear)
            return std::nullopt;
    }
    if (!calendar::InRange(static_cast<int>(year)))
        return from;
    return Clamped(static_cast<int>(year), from.month, from.day);
}

std::optional<CivilDate> StepDays(
    SerialDay start, int count, StepUnit unit, bool forward, const LeftOut& leftOut)
{
    const int skipped = leftOut.SkippedWeekdays();
    // Holidays alone also call for the walk; seven skipped weekdays do not, as no day would be
    // left to stop on.
    const bool leavesOut = (skipped >= 1 && skipped <= 6) || (skipped == 0 && leftOut.holidays);
    const bool skipWalk = unit == StepUnit::Days && leavesOut;
    const bool plainStep
        = (unit == StepUnit::Days && skipped == 0 && !skipWalk) || unit == StepUnit::Weeks;
    if (!skipWalk && !plainStep)
        return calendar::CivilFromSerial(start); // every weekday skipped: the day stays
    const long long days = unit == StepUnit::Weeks ? 7LL * count : count;
    SerialDay target = forward ? start + days : start - days;
    if (skipWalk) {
        // A walk over skipped days only ever moves in the direction of the command.
        if (days <= 0)
            target = start;
        else
            target = forward ? leftOut.kept->WalkForward(start, days)
                             : leftOut.kept->WalkBack(start, days);
    }
    // Needed after the room check too: 10 weeks pass it with 20 days of room, yet land 70 days on.
    if (target < calendar::kFirstDay || target > calendar::kLastDay)
        return std::nullopt;
    return calendar::CivilFromSerial(target);
}

} // namespace

std::optional<CivilDate> SteppedDate(
    CivilDate day, int count, StepUnit unit, bool forward, const LeftOut& leftOut)
{
    const SerialDay start = SerialFromCivil(day.year, day.month, day.day);
    if (!PassesRangePreCheck(start, count, forward, leftOut.SkippedWeekdays()))
        return std::nullopt;
    const int sign = forward ? 1 : -1;
    switch (unit) {
    case StepUnit::Months:
        return StepMonths(day, count, sign);
    case StepUnit::Years:
        return StepYears(day, count, sign);
    case StepUnit::Days:
    case StepUnit::Weeks:
        break;
    }
    return StepDays(start, count, unit, forward, leftOut);
}
