/*
 * Checks dates held as a number of days from 30 December 1899, with the time of day in the
 * fraction, and the spans between them. Many cases sit around that day, because below zero the
 * fraction still runs forward and plain arithmetic on the number gives wrong times. Others cover
 * the ends of the supported years and the status that a value carries when it names no date. The
 * tests stand alone except for the clock, which is shared through a static function and so has to
 * be put back after use.
 */
#include "ole_date_time.h"
#include "recording_engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(DateValue, DefaultIsTheEpochAndValid)
{
    const COleDateTime date;
    EXPECT_EQ(static_cast<DATE>(date), 0.0);
    EXPECT_EQ(date.GetStatus(), COleDateTime::valid);
    EXPECT_EQ(date.GetYear(), 1899);
    EXPECT_EQ(date.GetMonth(), 12);
    EXPECT_EQ(date.GetDay(), 30);
    const COleDateTimeSpan span;
    EXPECT_EQ(span.GetTotalDays(), 0.0);
    EXPECT_EQ(span.GetStatus(), COleDateTime::valid);
}

// Before the epoch the fraction still counts forward from midnight.
TEST(DateValue, ReadsTheDateEncodingOnBothSidesOfTheEpoch)
{
    struct Case
    {
        DATE number;
        int year, month, day, hour, minute;
    };
    // The whole part picks the day and the size of the fraction the time: -1.25 is day -1, 29
    // December, plus a quarter day, 06:00. For -0.5 the whole part is 0, so it is noon on 30
    // December, the same moment as 0.5.
    const Case cases[] = {
        { 0.25, 1899, 12, 30, 6, 0 },
        { 2.5, 1900, 1, 1, 12, 0 },
        { -1.25, 1899, 12, 29, 6, 0 },
        { -2.0, 1899, 12, 28, 0, 0 },
        { -0.5, 1899, 12, 30, 12, 0 },
        { 38718.75, 2006, 1, 1, 18, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        const COleDateTime date(c.number);
        EXPECT_EQ(date.GetStatus(), COleDateTime::valid);
        EXPECT_EQ(date.GetYear(), c.year);
        EXPECT_EQ(date.GetMonth(), c.month);
        EXPECT_EQ(date.GetDay(), c.day);
        EXPECT_EQ(date.GetHour(), c.hour);
        EXPECT_EQ(date.GetMinute(), c.minute);
    }
    // The way back: day -1 and a quarter day are joined as -1.25, not added up to -0.75.
    EXPECT_EQ(static_cast<DATE>(Date(1899, 12, 29, 6)), -1.25);
    EXPECT_EQ(static_cast<DATE>(Date(1900, 1, 1, 12)), 2.5);
}

TEST(DateValue, GivesDayOfWeekAndDayOfYear)
{
    EXPECT_EQ(Date(2006, 1, 1).GetDayOfWeek(), 1);
    EXPECT_EQ(Date(2006, 1, 2).GetDayOfWeek(), 2);
    EXPECT_EQ(Date(1899, 12, 30).GetDayOfWeek(), 7);
    EXPECT_EQ(Date(9999, 12, 31).GetDayOfWeek(), 6);
    // Late on a day before the epoch, about -1.96. Rounding that down would give -2, a Thursday
    // (5), so the fraction has to be cut off toward zero.
    EXPECT_EQ(Date(1899, 12, 29, 23).GetDayOfWeek(), 6);

    // 31 + 29 + 1 days in 2000, a leap year, but 31 + 28 + 1 in 1900, which is divisible by 100
    // and not by 400.
    EXPECT_EQ(Date(2000, 3, 1).GetDayOfYear(), 61);
    EXPECT_EQ(Date(1900, 3, 1).GetDayOfYear(), 60);
    EXPECT_EQ(Date(2004, 12, 31).GetDayOfYear(), 366);
    EXPECT_EQ(Date(1900, 12, 31).GetDayOfYear(), 365);
}

TEST(DateValue, SetDateRejectsTriplesThatNameNoDay)
{
    struct Case
    {
        const char* name;
        int year, month, day;
        bool valid;
    };
    const Case cases[] = {
        { "31 April", 2006, 4, 31, false },
        { "29 February of a common year", 2006, 2, 29, false },
        { "29 February 1900", 1900, 2, 29, false },
        { "29 February 2000", 2000, 2, 29, true },
        { "month 13", 2006, 13, 1, false },
        { "day 0", 2006, 1, 0, false },
        { "first day of year 100", 100, 1, 1, true },
        { "year 99", 99, 12, 31, false },
        { "last day of year 9999", 9999, 12, 31, true },
        { "year 10000", 10000, 1, 1, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts valid and with a time of day, so that an invalid status or an hour of 0
        // afterwards can only come from SetDate.
        COleDateTime date(2006, 5, 5, 10, 30, 0);
        date.SetDate(c.year, c.month, c.day);
        EXPECT_EQ(date.GetStatus() == COleDateTime::valid, c.valid);
        if (c.valid) {
            EXPECT_EQ(date.GetYear(), c.year);
            EXPECT_EQ(date.GetDay(), c.day);
            EXPECT_EQ(date.GetHour(), 0) << "SetDate drops the time of day";
        } else {
            EXPECT_EQ(date.GetYear(), -1);
            EXPECT_EQ(date.GetMonth(), -1);
            EXPECT_EQ(date.GetDayOfWeek(), -1);
        }
    }
}

TEST(DateValue, NumbersOutsideTheYears100To9999AreInvalid)
{
    const double notANumber = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    // The first two numbers are one day outside each end: 31 December 99 and 1 January 10000. NaN
    // makes every ordering comparison false, so a test for being below the low end or above the
    // high end would let it through.
    for (const double number : { -657435.0, 2958466.0, notANumber, infinity, -infinity, 1e300 }) {
        EXPECT_EQ(COleDateTime(number).GetStatus(), COleDateTime::invalid) << number;
    }
    EXPECT_EQ(COleDateTime(-657434.0).GetYear(), 100);
    // Noon on the last day is still in range, so the upper limit is the start of the next day and
    // not 2958465 itself.
    EXPECT_EQ(COleDateTime(2958465.5).GetYear(), 9999);
    // Stepping past the last day gives an invalid value, never a wrapped one.
    COleDateTime last = Date(9999, 12, 31);
    last += COleDateTimeSpan(1.0);
    EXPECT_EQ(last.GetStatus(), COleDateTime::invalid);
}

TEST(DateValue, SubtractsAcrossTheEpoch)
{
    EXPECT_EQ((Date(2004, 3, 1) - Date(2004, 1, 31)).GetTotalDays(), 30.0);
    EXPECT_EQ((Date(1900, 1, 1) - Date(1899, 12, 29)).GetTotalDays(), 3.0);
    EXPECT_EQ((Date(2004, 1, 31) - Date(2004, 3, 1)).GetTotalDays(), -30.0);
    // The stored numbers are 2.25 and -1.75, whose plain difference is 4. The true distance is two
    // days and twelve hours, so both have to be put on a continuous scale before subtracting.
    EXPECT_EQ((Date(1900, 1, 1, 6) - Date(1899, 12, 29, 18)).GetTotalDays(), 2.5);
    // A span of -2958466 days would be out of range as a date; spans must not be held to the
    // limits of dates.
    EXPECT_EQ((Date(1899, 12, 29) - Date(9999, 12, 31)).GetStatus(), COleDateTime::valid);
    EXPECT_EQ((COleDateTime(1e9) - Date(2006, 1, 1)).GetStatus(), COleDateTime::invalid);
}

TEST(DateValue, MovesBackByWholeDaysAtTheSameTimeAcrossTheEpoch)
{
    // Stored as 1.25. The first step gives 0.25, but taking 1 from that number gives -0.75, which
    // reads as 18:00 on 30 December; the second step has to arrive at -1.25 to keep 06:00.
    COleDateTime date = Date(1899, 12, 31, 6);
    date -= COleDateTimeSpan(1.0);
    EXPECT_EQ(date, Date(1899, 12, 30, 6));
    date -= COleDateTimeSpan(1.0);
    EXPECT_EQ(date, Date(1899, 12, 29, 6));
    EXPECT_EQ(static_cast<DATE>(date), -1.25);

    EXPECT_EQ(Date(1900, 1, 2, 6) - COleDateTimeSpan(4.0), Date(1899, 12, 29, 6));
    EXPECT_EQ(Date(1900, 1, 1, 6) - COleDateTimeSpan(3, 0, 0, 0), Date(1899, 12, 29, 6));
    // Crosses the other way: -2.25 plus 5 is 2.75, 18:00 on 1 January, where 3.25 is wanted.
    EXPECT_EQ(Date(1899, 12, 28, 6) + COleDateTimeSpan(5.0), Date(1900, 1, 2, 6));
}

TEST(DateValue, ComparesChronologicallyAndOnlyValidValues)
{
    EXPECT_TRUE(Date(2006, 1, 1, 6) < Date(2006, 1, 1, 7));
    EXPECT_TRUE(Date(1899, 12, 29, 18) > Date(1899, 12, 29, 6)) << "-1.75 is later than -1.25";
    EXPECT_TRUE(Date(1899, 12, 29) < Date(1899, 12, 30, 1));
    EXPECT_TRUE(Date(2006, 1, 1) >= Date(2006, 1, 1));
    EXPECT_FALSE(Date(2006, 1, 1) == Date(2006, 1, 1, 1));

    COleDateTime invalid;
    // An invalid value fails every comparison here, even with itself, so code that compares dates
    // has to check the status first. Null differs: two nulls are equal, yet null does not equal a
    // valid default date.
    invalid.SetStatus(COleDateTime::invalid);
    COleDateTime null;
    null.SetStatus(COleDateTime::null);
    EXPECT_FALSE(invalid < Date(2006, 1, 1));
    EXPECT_FALSE(invalid > Date(2006, 1, 1));
    EXPECT_FALSE(Date(2006, 1, 1) < invalid);
    EXPECT_FALSE(invalid == invalid);
    EXPECT_TRUE(null == null);
    EXPECT_FALSE(null == COleDateTime());
}

TEST(DateSpan, GetDaysTruncatesTowardZero)
{
    EXPECT_EQ(COleDateTimeSpan(1.75).GetDays(), 1);
    // Rounding down would give -2 here, and -1 for the half day below.
    EXPECT_EQ(COleDateTimeSpan(-1.75).GetDays(), -1);
    EXPECT_EQ(COleDateTimeSpan(-0.5).GetDays(), 0);
    EXPECT_EQ(COleDateTimeSpan(2, 12, 0, 0).GetTotalDays(), 2.5);
}

TEST(DateValue, CurrentTimeComesFromTheInstalledClock)
{
    const COleDateTime fixed = Date(2006, 3, 1, 9, 15);
    // SetClock hands back the clock it replaces. It must be kept and installed again, or later
    // tests in the same process would go on seeing 2006.
    const COleDateTime::Clock previous = COleDateTime::SetClock([fixed] { return fixed; });
    EXPECT_EQ(COleDateTime::GetCurrentTime(), fixed);
    COleDateTime::SetClock(previous);
    EXPECT_EQ(COleDateTime::GetCurrentTime().GetStatus(), COleDateTime::valid);
    // The fixed clock would answer 2006, so a year this late also shows that it is no longer in
    // use.
    EXPECT_GE(COleDateTime::GetCurrentTime().GetYear(), 2024);
}

} // namespace
