#include "difference_lines.h"

#include "date_engine.h"

Message DifferenceLines(const Difference& results)
{
    return { TRANSLATABLE("Velmora",
                 "In Days: %1\nIn Weeks: %2 %3\nIn Months: %4 %5\nIn Years: %6 %7 %8\n"
                 "Day of Year: %9 %10\n"),
        { std::to_string(results.days), std::to_string(results.weeks),
            std::to_string(results.weekDays), std::to_string(results.months),
            std::to_string(results.monthDays), std::to_string(results.years),
            std::to_string(results.yearMonths), std::to_string(results.yearDays),
            std::to_string(results.dayOfYear1), std::to_string(results.dayOfYear2) } };
}

Message DifferenceLines(const CDateEngine& e)
{
    return DifferenceLines(
        Difference { e.m_nDays, e.m_nWeeks, e.m_nWeekDays, e.m_nMonths, e.m_nMonthDays, e.m_nYears,
            e.m_nYearMonths, e.m_nYearDays, e.m_nDayOfYear1, e.m_nDayOfYear2 });
}
