#include "difference_lines.h"

#include "date_engine.h"

#include <cstdio>

std::string DifferenceLines(const CDateEngine& results)
{
    char text[256];
    std::snprintf(text, sizeof text,
        "In Days: %d\nIn Weeks: %d %d\nIn Months: %d %d\nIn Years: %d %d %d\nDay of Year: %d %d\n",
        results.m_nDays, results.m_nWeeks, results.m_nWeekDays, results.m_nMonths,
        results.m_nMonthDays, results.m_nYears, results.m_nYearMonths, results.m_nYearDays,
        results.m_nDayOfYear1, results.m_nDayOfYear2);
    return text;
}
