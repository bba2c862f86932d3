/*
 * Checks the difference between two dates as CDateEngine gives it in days, weeks, months and
 * years, and what it asks of the window meanwhile. A test sets the dates, then the skipped
 * weekdays and options, and calls Recalculate; the results are then read from the engine's own
 * members. RecordingEngine logs the requests to show, hide, step and write as a list of events, so
 * their order can be tested without a window.
 */
#include "recording_engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One difference in four forms, each complete in itself. From 31 January to 1 March 2004 it is {
// 30, 4, 2, 1, 1, 0, 1, 1 }: 30 days; 4 weeks 2 days; 1 month 1 day; 0 years 1 month 1 day.
struct Results
{
    int days;
    int weeks, weekDays;
    int months, monthDays;
    int years, yearMonths, yearDays;

    bool operator==(const Results&) const = default;
};

// googletest prints the values of a failed comparison with this operator, which it finds because
// it shares a namespace with Results.
std::ostream& operator<<(std::ostream& out, const Results& r)
{
    return out << r.days << "; " << r.weeks << " / " << r.weekDays << "; " << r.months << " / "
               << r.monthDays << "; " << r.years << " / " << r.yearMonths << " / " << r.yearDays;
}

Results ResultsOf(const CDateEngine& engine)
{
    // Filled in by position, so this order must follow the fields of Results.
    return { engine.m_nDays, engine.m_nWeeks, engine.m_nWeekDays, engine.m_nMonths,
        engine.m_nMonthDays, engine.m_nYears, engine.m_nYearMonths, engine.m_nYearDays };
}

Results Calculate(
    const COleDateTime& first, const COleDateTime& second, std::initializer_list<int> skipped = {})
{
    RecordingEngine engine;
    engine.SetDates(first, second);
    engine.SkipWeekdays(skipped);
    engine.Recalculate();
    return ResultsOf(engine);
}

struct DifferenceCase
{
    const char* name;
    COleDateTime first;
    COleDateTime second;
    std::initializer_list<int> skipped;
    Results expected;
};

// An initializer_list only refers to its values and does not own them. At namespace scope the
// values last as long as the program, so the copies in the case tables stay valid.
const std::initializer_list<int> kNone = {};
const std::initializer_list<int> kWeekend = { kSaturday, kSunday };
const std::initializer_list<int> kEveryDay
    = { kSunday, kMonday, kTuesday, kWednesday, kThursday, kFriday, kSaturday };

TEST(Recalculate, GivesTheDifferenceInEveryForm)
{
    // Days missing from the month are borrowed from the earlier date's month: 15 March 2005 to 10
    // March 2006 is 12 - 1 = 11 months and 10 - 15 + 31 = 26 days. Skipped weekdays are taken from
    // the days, not from whole weeks or months. From 15 January to 10 March 2006 the last 26 days,
    // 12 February to 9 March, hold 7 weekend days, which leaves 1 month and 19 days.
    const DifferenceCase cases[] = {
        { "into a leap February", Date(2004, 1, 31), Date(2004, 3, 1), kNone,
            { 30, 4, 2, 1, 1, 0, 1, 1 } },
        { "into a common February", Date(2005, 1, 31), Date(2005, 3, 1), kNone,
            { 29, 4, 1, 1, 1, 0, 1, 1 } },
        { "later date first", Date(2005, 3, 1), Date(2005, 1, 31), kNone,
            { 29, 4, 1, 1, 1, 0, 1, 1 } },
        { "to the end of February", Date(2006, 1, 31), Date(2006, 2, 28), kNone,
            { 28, 4, 0, 0, 28, 0, 0, 28 } },
        { "31st to 31st", Date(2006, 1, 31), Date(2006, 3, 31), kNone,
            { 59, 8, 3, 2, 0, 0, 2, 0 } },
        { "over February 1900", Date(1900, 2, 15), Date(1900, 3, 10), kNone,
            { 23, 3, 2, 0, 23, 0, 0, 23 } },
        { "over February 2000", Date(2000, 2, 15), Date(2000, 3, 10), kNone,
            { 24, 3, 3, 0, 24, 0, 0, 24 } },
        { "over February 2100", Date(2100, 2, 15), Date(2100, 3, 10), kNone,
            { 23, 3, 2, 0, 23, 0, 0, 23 } },
        { "leap day to 28 February", Date(2004, 2, 29), Date(2005, 2, 28), kNone,
            { 365, 52, 1, 11, 28, 0, 11, 28 } },
        { "leap day to 1 March", Date(2004, 2, 29), Date(2005, 3, 1), kNone,
            { 366, 52, 2, 12, 1, 1, 0, 1 } },
        { "borrows the earlier date's month", Date(2005, 3, 15), Date(2006, 3, 10), kNone,
            { 360, 51, 3, 11, 26, 0, 11, 26 } },
        { "borrows the earlier date's month, later first", Date(2006, 3, 10), Date(2005, 3, 15),
            kNone, { 360, 51, 3, 11, 26, 0, 11, 26 } },
        { "over 1900", Date(1899, 1, 1), Date(1901, 1, 1), kNone, { 730, 104, 2, 24, 0, 2, 0, 0 } },
        { "over 2000", Date(1999, 1, 1), Date(2001, 1, 1), kNone, { 731, 104, 3, 24, 0, 2, 0, 0 } },
        { "over 2100", Date(2099, 3, 1), Date(2101, 3, 1), kNone, { 730, 104, 2, 24, 0, 2, 0, 0 } },
        { "over New Year", Date(2005, 12, 31), Date(2006, 1, 1), kNone,
            { 1, 0, 1, 0, 1, 0, 0, 1 } },
        { "the whole range", Date(1752, 10, 1), Date(9999, 12, 31), kNone,
            { 3012245, 430320, 5, 98966, 30, 8247, 2, 30 } },
        { "two working weeks", Date(2006, 1, 2), Date(2006, 1, 16), kWeekend,
            { 10, 2, 0, 0, 10, 0, 0, 10 } },
        { "a working week and two days", Date(2006, 1, 2), Date(2006, 1, 11), kWeekend,
            { 7, 1, 2, 0, 7, 0, 0, 7 } },
        { "Friday to Monday", Date(2006, 3, 31), Date(2006, 4, 3), kWeekend,
            { 1, 0, 1, 0, 1, 0, 0, 1 } },
        { "Monday to Friday", Date(2006, 4, 3), Date(2006, 3, 31), kWeekend,
            { 1, 0, 1, 0, 1, 0, 0, 1 } },
        { "every weekday skipped", Date(2006, 1, 2), Date(2006, 1, 16), kEveryDay,
            { 0, 2, 0, 0, 0, 0, 0, 0 } },
        { "the same date", Date(2006, 6, 6), Date(2006, 6, 6), kNone, {} },
        { "the same date, weekend skipped", Date(2006, 6, 10), Date(2006, 6, 10), kWeekend, {} },
        { "the same day, other times", Date(2006, 6, 6, 8), Date(2006, 6, 6, 20), kEveryDay, {} },
        // A full working week beyond the whole weeks is shown as one week more.
        { "Monday to Sunday, weekend skipped", Date(2006, 1, 2), Date(2006, 1, 8), kWeekend,
            { 5, 1, 0, 0, 5, 0, 0, 5 } },
        { "Monday to Sunday, Sunday skipped", Date(2006, 1, 2), Date(2006, 1, 15), { kSunday },
            { 12, 2, 0, 0, 12, 0, 0, 12 } },
        { "time of day plays no part", Date(2006, 1, 1, 23), Date(2006, 1, 2, 1), kNone,
            { 1, 0, 1, 0, 1, 0, 0, 1 } },
        { "months with skipped days count the window", Date(2006, 1, 15), Date(2006, 3, 10),
            kWeekend, { 39, 7, 4, 1, 19, 0, 1, 19 } },
    };
    for (const DifferenceCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Calculate(c.first, c.second, c.skipped), c.expected);
        // The order of the two dates must not matter, so each case is also run the other way
        // round.
        EXPECT_EQ(Calculate(c.second, c.first, c.skipped), c.expected) << "swapped";
    }
}

TEST(Recalculate, BorrowsTheEarlierDatesMonthWhateverTheTimesOfDay)
{
    RecordingEngine engine;
    engine.SetDates(Date(2006, 3, 10, 15), Date(2004, 2, 20, 9));
    // The first date is now at midnight and the second at 09:00, although both were given with a
    // time. Whatever the times, 10 - 20 + 29 = 19 days must come out; the 28 days of February 2006
    // would give 18.
    engine.m_dtCal1 = Date(2006, 3, 10);
    engine.Recalculate();
    // The borrowed month is February 2004, the earlier date's month, with 29 days.
    EXPECT_EQ(ResultsOf(engine), (Results { 749, 107, 0, 24, 19, 2, 0, 19 }));
    EXPECT_EQ(engine.m_nSkipCount, 0);
}

// 30 December 1899 is day 0 of an OLE date, and below zero the fraction still counts forward from
// midnight. So 0.25 and, one less, -0.75 both fall on that day, and a plain walk by whole days
// would meet it twice.
TEST(Recalculate, CountsTheEpochDayOnceWhateverTheTimeOfDay)
{
    // 31 December 1899 is a Sunday.
    for (const int hour : { 0, 6, 18, 23 }) {
        SCOPED_TRACE(hour);
        const Results results
            = Calculate(Date(1899, 12, 29, hour), Date(1900, 1, 2, 23 - hour), { kSunday });
        EXPECT_EQ(results.days, 3) << "29, 30 December 1899 and 1 January 1900";
    }
}

TEST(Recalculate, AShortCountShowsNoProgress)
{
    struct Case
    {
        const char* name;
        COleDateTime first;
        COleDateTime second;
        std::initializer_list<int> skipped;
    };
    // Length alone does not bring up the progress: with a weekday skipped, 7710 days are still
    // short, one fewer than in the long count below, and without skipping even the whole range is.
    const Case cases[] = {
        { "7710 days with a weekday skipped", Date(2000, 1, 1, 12), Date(2021, 2, 9, 12),
            { kWednesday } },
        { "the whole range without skipping", Date(1752, 10, 1), Date(9999, 12, 31), kNone },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingEngine engine;
        engine.SetDates(c.first, c.second);
        engine.SkipWeekdays(c.skipped);
        engine.Recalculate();
        EXPECT_EQ(engine.Count("show progress"), 0);
        EXPECT_EQ(engine.Count("hide days"), 0);
        EXPECT_EQ(engine.Count("step"), 0);
        EXPECT_TRUE(engine.m_strCalculating.empty());
    }
}

// What the window is asked to show or hide, in order; how often it is written is the window's
// business.
std::vector<std::string> ShownAndHidden(const RecordingEngine& engine)
{
    // Works on a copy, so the engine's own log keeps its "write" events for the check that one
    // comes last.
    std::vector<std::string> events = engine.events;
    std::erase(events, "write");
    return events;
}

TEST(Recalculate, ALongCountHidesTheResultsAndStepsTheProgressTenTimes)
{
    RecordingEngine engine;
    engine.SetDates(Date(2000, 1, 1, 12), Date(2021, 2, 10, 12)); // 7711 days
    engine.SkipWeekdays({ kWednesday });
    engine.Recalculate();

    std::vector<std::string> expected = { "show progress", "hide days", "hide other results" };
    expected.insert(expected.end(), 10, "step");
    expected.insert(expected.end(), { "show days", "show other results", "hide progress" });
    EXPECT_EQ(ShownAndHidden(engine), expected);
    EXPECT_EQ(engine.events.back(), "write") << "the results reach the window at the end";

    // A step every 702 days walked back from the later date, at the same time of day.
    ASSERT_EQ(engine.walkingDateAtStep.size(), 10U);
    for (size_t step = 0; step < 10; ++step) {
        // The later date is itself the first one walked, so the 702nd lies 701 days back and the
        // tenth step comes at 7020 - 1 = 7019 days, short of the 7711 in all.
        const COleDateTime expectedDate
            = Date(2021, 2, 10, 12) - COleDateTimeSpan(702.0 * static_cast<double>(step + 1) - 1);
        EXPECT_EQ(engine.walkingDateAtStep[step], static_cast<DATE>(expectedDate)) << step;
    }
    EXPECT_TRUE(engine.m_strCalculating.empty());
    EXPECT_EQ(engine.m_nDays, 6610) << "7711 days less 1101 Wednesdays";
}

} // namespace

namespace {

// With the end date included, every form counts through the later date, as if it were a day
// later, whichever date is the later and also at the last supported day.
TEST(Recalculate, IncludesTheEndDateInEveryForm)
{
    struct Case
    {
        const char* name;
        COleDateTime first;
        COleDateTime second;
        std::initializer_list<int> skipped;
        Results expected;
    };
    // March 2027 counts all its 31 days, 4 weeks and Monday to Wednesday, so 23 working days and
    // exactly 1 month. For the cases that end on 31 December 9999, a day later would be in the
    // year 10000, which COleDateTime cannot hold, yet the last day must still count.
    const Case cases[] = {
        { "working days of March 2027", COleDateTime(2027, 3, 1, 0, 0, 0),
            COleDateTime(2027, 3, 31, 0, 0, 0), { 1, 7 }, { 23, 4, 3, 1, 0, 0, 1, 0 } },
        { "January, reversed", COleDateTime(2027, 1, 31, 0, 0, 0),
            COleDateTime(2027, 1, 1, 0, 0, 0), {}, { 31, 4, 3, 1, 0, 0, 1, 0 } },
        { "one day", COleDateTime(2026, 12, 16, 9, 0, 0), COleDateTime(2026, 12, 16, 17, 0, 0), {},
            { 1, 0, 1, 0, 1, 0, 0, 1 } },
        { "to the last day", COleDateTime(9999, 1, 1, 0, 0, 0), COleDateTime(9999, 12, 31, 0, 0, 0),
            {}, { 365, 52, 1, 12, 0, 1, 0, 0 } },
        { "the whole range", COleDateTime(1752, 1, 1, 0, 0, 0), COleDateTime(9999, 12, 31, 0, 0, 0),
            { 1, 7 }, { 2151800, 430360, 0, 98976, 0, 8248, 0, 0 } },
    };
    // Counts the working days without the engine, so the large figure in the table rests on more
    // than the engine's own answer. Each comparison adds 1 or 0.
    int weekdays = 0; // of the whole range, one by one
    for (calendar::SerialDay day = calendar::SerialFromCivil(1752, 1, 1);
         day <= calendar::SerialFromCivil(9999, 12, 31); ++day)
        weekdays += calendar::DayOfWeek(day) != 1 && calendar::DayOfWeek(day) != 7;
    ASSERT_EQ(weekdays, 2151800);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingEngine engine;
        engine.SetDates(c.first, c.second);
        engine.SkipWeekdays(c.skipped);
        engine.m_bIncludeEndDate = TRUE;
        engine.Recalculate();
        EXPECT_EQ(ResultsOf(engine), c.expected);
        // The same engine is used again, so this also shows that Recalculate follows the option's
        // present value and keeps nothing of the longer span.
        engine.m_bIncludeEndDate = FALSE;
        engine.Recalculate();
        EXPECT_NE(ResultsOf(engine), c.expected) << "without, the span ends a day sooner";
    }
}

} // namespace
