#include "difference_lines.h"

#include "date_engine.h"

Message DifferenceLines(const CDateEngine& results)
{
    return { TRANSLATABLE("Velmora",
                 "In Days: %1\nIn Weeks: %2 %3\nIn Months: %4 %5\nIn Years: %6 %7 %8\n"
                 "Day of Year: %9 %10\n"),
        { std::to_string(results.m_nDays), std::to_string(results.m_nWeeks),
            std::to_string(results.m_nWeekDays), std::to_string(results.m_nMonths),
            std::to_string(results.m_nMonthDays), std::to_string(results.m_nYears),
            std::to_string(results.m_nYearMonths), std::to_string(results.m_nYearDays),
            std::to_string(results.m_nDayOfYear1), std::to_string(results.m_nDayOfYear2) } };
}
