// The two Easter Sundays the data's days are counted from, against dates the churches published.
#include "easter.h"

#include <gtest/gtest.h>

namespace {

using calendar::SerialFromCivil;

// The name labels a failing case in the trace; the day is a serial number, so it compares with the
// result directly.
struct EasterCase
{
    const char* name;
    int year;
    calendar::SerialDay sunday;
};

TEST(Easter, WesternFallsWhereTheChurchesKeepIt)
{
    // The last two cases are the ends of the range Easter can fall in, 25 April and 22 March.
    const EasterCase cases[] = {
        { "2021", 2021, SerialFromCivil(2021, 4, 4) },
        { "2024", 2024, SerialFromCivil(2024, 3, 31) },
        { "2026", 2026, SerialFromCivil(2026, 4, 5) },
        { "2027", 2027, SerialFromCivil(2027, 3, 28) },
        { "the latest of this century", 2038, SerialFromCivil(2038, 4, 25) },
        { "the earliest there is", 2285, SerialFromCivil(2285, 3, 22) },
    };
    for (const EasterCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WesternEaster(c.year), c.sunday);
    }
}

TEST(Easter, OrthodoxFallsWhereTheChurchesKeepIt)
{
    // The expected days are Gregorian dates, like the Western ones: from 4 April to 2 May 2021 is
    // 28 days, the four weeks of the first case.
    const EasterCase cases[] = {
        { "four weeks after the Western", 2021, SerialFromCivil(2021, 5, 2) },
        { "one week after", 2023, SerialFromCivil(2023, 4, 16) },
        { "five weeks after", 2024, SerialFromCivil(2024, 5, 5) },
        { "on the same day", 2025, SerialFromCivil(2025, 4, 20) },
        { "one week after again", 2026, SerialFromCivil(2026, 4, 12) },
        { "2027", 2027, SerialFromCivil(2027, 5, 2) },
    };
    for (const EasterCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(OrthodoxEaster(c.year), c.sunday);
    }
}

TEST(Easter, IsASundayEveryYearTheDataCovers)
{
    // Day 1 of the week is Sunday. A result wrong by whole weeks would pass here and is left to
    // the tables above. The year 2100 matters: the Julian calendar is then 14 days behind, and a
    // fixed 13 would give a Saturday.
    for (int year = 1900; year <= 2100; ++year) {
        SCOPED_TRACE(year);
        EXPECT_EQ(calendar::DayOfWeek(WesternEaster(year)), 1);
        EXPECT_EQ(calendar::DayOfWeek(OrthodoxEaster(year)), 1);
    }
}

} // namespace
