/*
 * Checks the Gregorian calendar arithmetic in two ways: month and year lengths against known
 * values, then the conversions between serial days and dates against each other, day by day. The
 * walk takes DaysInMonth and DaysInYear as its measure, so it relies on what the first two tests
 * establish.
 */
#include "calendar.h"

#include <gtest/gtest.h>

namespace {

TEST(DaysInMonth, GivesTheLengthOfEachMonth)
{
    struct Case
    {
        const char* name;
        int year;
        int month;
        int days;
    };
    // 1900 and 2100 divide by 100 but not by 400, so their February has 28 days; 2000 divides by
    // 400 and keeps 29.
    const Case cases[] = {
        { "April", 2006, 4, 30 },
        { "December", 2006, 12, 31 },
        { "February of a leap year", 2004, 2, 29 },
        { "February of a leap century", 2000, 2, 29 },
        { "February of 1900", 1900, 2, 28 },
        { "February of 2100", 2100, 2, 28 },
        { "February of 1752", 1752, 2, 29 },
        { "December 9999", 9999, 12, 31 },
        { "January", 2006, 1, 31 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(calendar::DaysInMonth(c.year, c.month), c.days);
    }
}

TEST(LeapYear, FollowsTheGregorianRule)
{
    for (const int year : { 1752, 1996, 2000, 2004, 2400, 9996 }) {
        EXPECT_TRUE(calendar::IsLeapYear(year)) << year;
        EXPECT_EQ(calendar::DaysInYear(year), 366) << year;
    }
    for (const int year : { 1753, 1800, 1900, 2100, 9999 }) {
        EXPECT_FALSE(calendar::IsLeapYear(year)) << year;
        EXPECT_EQ(calendar::DaysInYear(year), 365) << year;
    }
}

// Every day of the dates' whole range: the fields go round, the weekday moves on by one and the
// day of year by one, starting again at each 1 January.
TEST(SerialDays, EveryDayFrom100To9999RoundTrips)
{
    const calendar::SerialDay first = calendar::SerialFromCivil(100, 1, 1);
    const calendar::SerialDay last = calendar::SerialFromCivil(9999, 12, 31);
    // The walk is seeded with 31 December 99, the day before the range, so that its first pass has
    // something to compare with. The conversions must therefore work one day early too.
    calendar::CivilDate previous = calendar::CivilFromSerial(first - 1);
    int previousWeekday = calendar::DayOfWeek(first - 1);
    int previousDayOfYear = calendar::DayOfYear(previous);
    for (calendar::SerialDay serial = first; serial <= last; ++serial) {
        const calendar::CivilDate date = calendar::CivilFromSerial(serial);
        ASSERT_EQ(calendar::SerialFromCivil(date.year, date.month, date.day), serial);
        // A round trip alone would accept 31 April if both conversions agreed on it, so the day is
        // also held to its month's length.
        ASSERT_TRUE(date.day >= 1 && date.day <= calendar::DaysInMonth(date.year, date.month))
            << serial;
        // Weekdays run from 1 to 7: after a 3 comes 4, and after a 7 comes 7 % 7 + 1 = 1.
        ASSERT_EQ(calendar::DayOfWeek(serial), previousWeekday % 7 + 1) << serial;
        const int dayOfYear = calendar::DayOfYear(date);
        if (date.month == 1 && date.day == 1) {
            ASSERT_EQ(dayOfYear, 1) << serial;
            ASSERT_EQ(previousDayOfYear, calendar::DaysInYear(previous.year)) << serial;
        } else {
            ASSERT_EQ(dayOfYear, previousDayOfYear + 1) << serial;
        }
        previous = date;
        previousWeekday = calendar::DayOfWeek(serial);
        previousDayOfYear = dayOfYear;
    }
}

} // namespace
