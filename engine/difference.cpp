#include "difference.h"

#include <algorithm>
#include <climits>

namespace {

using calendar::CivilDate;
using calendar::SerialDay;

int Clamped(long long value)
{
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// Whole weeks and the days beyond them: of counted days when holidays are left out, else of
// calendar days, a full working week of remainder making a week more.
void FormWeeks(Difference& result, int calendarDays, const LeftOut& leftOut)
{
    const int keptWeek = 7 - leftOut.SkippedWeekdays();
    if (leftOut.holidays && keptWeek > 0) {
        result.weeks = result.days / keptWeek;
        result.weekDays = result.days % keptWeek;
        return;
    }
    result.weeks = calendarDays / 7;
    if (keptWeek == 7) {
        result.weekDays = calendarDays % 7;
    } else if (keptWeek == 0) {
        result.weekDays = 0;
    } else {
        result.weekDays = result.days - result.weeks * keptWeek;
        if (result.weekDays == keptWeek) {
            ++result.weeks;
            result.weekDays = 0;
        }
    }
}

// Whole years and months from the earlier day, a month borrowed when the later day's day of the
// month is below the earlier's; the calendar days left over.
struct MonthsAndDays
{
    int years;
    int months;
    int days;
};

MonthsAndDays Calendar(const CivilDate& earlier, const CivilDate& later)
{
    int years = later.year - earlier.year;
    int months = later.month - earlier.month;
    int days = later.day - earlier.day;
    if (months < 0) {
        months += 12;
        --years;
    }
    if (days < 0) {
        days += calendar::DaysInMonth(earlier.year, earlier.month);
        --months;
    }
    if (months == -1) {
        --years;
        months = 11;
    }
    return { years, months, days };
}

} // namespace

Difference DifferenceBetween(
    CivilDate first, CivilDate second, const LeftOut& leftOut, bool includeEnd)
{
    Difference result;
    result.dayOfYear1 = calendar::DayOfYear(first);
    result.dayOfYear2 = calendar::DayOfYear(second);
    SerialDay from = calendar::SerialFromCivil(first.year, first.month, first.day);
    SerialDay to = calendar::SerialFromCivil(second.year, second.month, second.day);
    const bool firstIsLater = to < from;
    if (firstIsLater) {
        std::swap(from, to);
        std::swap(first, second);
    }
    if (includeEnd) {
        ++to;
        second = calendar::CivilFromSerial(to);
    }
    const int calendarDays = Clamped(to - from);
    result.days = leftOut.kept ? Clamped(leftOut.kept->CountBetween(from, to)) : calendarDays;
    FormWeeks(result, calendarDays, leftOut);

    MonthsAndDays span = from == to ? MonthsAndDays { 0, 0, 0 } : Calendar(first, second);
    if (leftOut.kept && span.days > 0)
        span.days = Clamped(leftOut.kept->CountBetween(to - span.days, to));
    result.years = span.years;
    result.months = span.years * 12 + span.months;
    result.yearMonths = span.months;
    result.monthDays = result.yearDays = span.days;
    return result;
}
