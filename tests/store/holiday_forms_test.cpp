// Holiday files as calendar programs write them, day by day: a small file for each way of
// writing a holiday, with the days that must be holidays, those that must not and what is passed
// over; exports in the style of the major calendar programs; and the list an earlier version of
// the program wrote.
#include "holiday_file.h"
#include "holiday_writer.h"
#include "store_failure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <optional>
#include <sstream>

namespace {

using calendar::CivilDate;
using calendar::SerialDay;

// A file that can't be opened yields an empty string and no error here, so a wrong name shows up
// only in what the caller makes of the empty text.
std::string Fixture(const std::string& name)
{
    // Binary mode keeps the line ends exactly as the file has them, so the parser sees the CR LF
    // that calendar programs write.
    std::ifstream file(std::string(VELMORA_TEST_DATA) + "/" + name, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string DayText(const CivilDate& day)
{
    // Ten characters and the closing zero fit for years up to 9999, the largest in the tables;
    // snprintf cuts off anything longer.
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", day.year, day.month, day.day);
    return text;
}

// The binary search needs the days in ascending order, as DaysOf has to give them. In an unsorted
// list a day that is present could be missed, and the checks for working days would pass wrongly.
bool Has(const std::vector<SerialDay>& days, const CivilDate& day)
{
    return std::binary_search(
        days.begin(), days.end(), calendar::SerialFromCivil(day.year, day.month, day.day));
}

// The user's time zone (TZ) for the life of the object.
class InTimeZone
{
public:
    // TZ belongs to the whole process, so two of these must not overlap in different threads;
    // nested ones restore correctly because they end in reverse order.
    explicit InTimeZone(const char* zone)
    {
        // The old value is copied before setenv, which may invalidate the pointer that getenv
        // returned.
        if (const char* previous = std::getenv("TZ"))
            m_previous = previous;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    // Runs also when an ASSERT leaves the enclosing function early, so a failed test doesn't pass
    // its zone on to the next one.
    ~InTimeZone()
    {
        if (m_previous)
            ::setenv("TZ", m_previous->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    // A copy would put TZ back a second time, at the end of its own life.
    InTimeZone(const InTimeZone&) = delete;
    InTimeZone& operator=(const InTimeZone&) = delete;

private:
    // Empty when TZ was not set at all, which differs from set to an empty text: the destructor
    // then removes the variable instead of setting it.
    std::optional<std::string> m_previous;
};

// A file, read in a time zone: the days it must make holidays, days it must not, and the
// reasons of the events it passes over, in the file's order.
struct Written
{
    // Becomes the last part of the test's name, so it must be unique within its table and made of
    // letters and digits.
    const char* name;
    const char* file;
    const char* zone;
    std::vector<CivilDate> holidays;
    // Mostly the days next to a holiday or the same date in another year, where a span one day too
    // long or a rule followed too far would show.
    std::vector<CivilDate> workingDays;
    std::vector<PassedOver> passedOver;
};

void ExpectDays(const Written& written)
{
    // Stands before the first read and lives to the end of the function, so both reads and the
    // spelling out of the days happen in the same zone.
    const InTimeZone zone(written.zone);
    const auto read = ParseHolidays(Fixture(written.file));
    // ASSERT leaves the function on a failure, so the result is used below only when there is one.
    ASSERT_EQ(FailureOf(read), std::nullopt);
    const std::vector<SerialDay> days = DaysOf(read->list.events);
    // Only the days named in the table are looked up; a surplus holiday on any other day goes
    // unnoticed here.
    for (const CivilDate& day : written.holidays)
        EXPECT_TRUE(Has(days, day)) << DayText(day) << " is a holiday";
    for (const CivilDate& day : written.workingDays)
        EXPECT_FALSE(Has(days, day)) << DayText(day) << " is no holiday";
    std::vector<PassedOver> reasons;
    for (const SkippedEvent& event : read->skipped)
        reasons.push_back(event.reason);
    // Compares number and order too: two events passed over for the same reason need that reason
    // twice in the table.
    EXPECT_EQ(reasons, written.passedOver);
    // What the program writes of it reads back with the same days.
    const auto again = ParseHolidays(FormatHolidays(read->list));
    ASSERT_EQ(FailureOf(again), std::nullopt);
    // Compares the complete lists, so a day lost or gained in writing shows even if the table
    // doesn't name it.
    EXPECT_EQ(DaysOf(again->list.events), days);
}

std::string NameOf(const ::testing::TestParamInfo<Written>& info)
{
    return info.param.name;
}

class HolidayForms : public ::testing::TestWithParam<Written>
{ };

TEST_P(HolidayForms, MakeTheDaysTheyMeanHolidays)
{
    ExpectDays(GetParam());
}

using enum PassedOver;

// Empty braces at the end of a row mean that no event may be passed over. Days in 9999 check that
// a yearly event without end is followed to the last year of four digits. 17 April 2028 is Easter
// Monday but no holiday in the first row, since dates added singly don't continue by themselves. 1
// January 2027 is the Friday of ISO week 53 of 2026, while 31 December 2027 falls in week 52. The
// files with times appear under two zones where the same moment falls on different days.
const Written kForms[] = {
    { "RdateAddsMovableFeasts", "forms/rdate.ics", "Europe/Berlin",
        { { 2025, 4, 21 }, { 2026, 4, 6 }, { 2027, 3, 29 } },
        { { 2026, 4, 21 }, { 2027, 4, 21 }, { 2028, 4, 17 } }, {} },
    { "DtendIsTheDayAfterTheLast", "forms/span_dtend.ics", "Europe/Berlin",
        { { 2026, 12, 24 }, { 2026, 12, 25 }, { 2026, 12, 26 } },
        { { 2026, 12, 23 }, { 2026, 12, 27 } }, {} },
    { "DurationCountsDays", "forms/span_duration.ics", "Europe/Berlin",
        { { 2026, 12, 24 }, { 2026, 12, 25 }, { 2026, 12, 26 } },
        { { 2026, 12, 23 }, { 2026, 12, 27 } }, {} },
    { "YearlyEventOfTwoDays", "forms/yearly_span.ics", "Europe/Berlin",
        { { 2026, 12, 25 }, { 2026, 12, 26 }, { 2027, 12, 25 }, { 2027, 12, 26 }, { 9999, 12, 25 },
            { 9999, 12, 26 } },
        { { 2026, 12, 27 }, { 2027, 12, 24 } }, {} },
    { "MovedOccurrence", "forms/moved_occurrence.ics", "Europe/Berlin",
        { { 2026, 6, 16 }, { 2027, 6, 18 }, { 2028, 6, 16 } }, { { 2027, 6, 16 } }, {} },
    { "CancelledOccurrenceBeforeItsEvent", "forms/cancelled_occurrence.ics", "Europe/Berlin",
        { { 2026, 6, 16 }, { 2028, 6, 16 } }, { { 2027, 6, 16 } }, {} },
    { "CancelledEvent", "forms/cancelled_event.ics", "Europe/Berlin", { { 2026, 7, 17 } },
        { { 2026, 7, 10 } }, { Cancelled } },
    { "PlaceOfAWeekdayLimitsDaysOfTheMonth", "forms/weekday_place_limits.ics", "Europe/Berlin",
        { { 2026, 1, 12 }, { 2027, 1, 11 }, { 2028, 1, 10 } },
        { { 2026, 1, 5 }, { 2027, 1, 4 }, { 2028, 1, 3 } }, {} },
    { "FirstDayInTheYearOfWeeksBefore", "forms/first_day_in_week_year_before.ics", "Europe/Berlin",
        { { 2027, 1, 1 }, { 2032, 12, 31 }, { 2038, 1, 1 } },
        { { 2027, 12, 31 }, { 2028, 12, 29 } }, {} },
    { "DailyWithCount", "forms/daily_count.ics", "Europe/Berlin",
        { { 2026, 12, 24 }, { 2026, 12, 25 }, { 2026, 12, 26 } },
        { { 2026, 12, 23 }, { 2026, 12, 27 } }, {} },
    { "WeeklyWithCount", "forms/weekly_count.ics", "Europe/Berlin",
        { { 2026, 12, 24 }, { 2026, 12, 31 } }, { { 2027, 1, 7 } }, {} },
    { "MonthlyUntil", "forms/monthly_until.ics", "Europe/Berlin",
        { { 2026, 1, 1 }, { 2026, 2, 1 }, { 2026, 3, 1 }, { 2026, 4, 1 } },
        { { 2026, 1, 2 }, { 2026, 5, 1 } }, {} },
    { "MonthlyEveryTwelveMonths", "forms/monthly_every_twelve.ics", "Europe/Berlin",
        { { 2026, 3, 1 }, { 2027, 3, 1 }, { 9999, 3, 1 } }, { { 2026, 4, 1 } }, {} },
    { "YearlyByWeekEveryOtherYear", "forms/yearly_interval_weeks.ics", "Europe/Berlin",
        { { 2026, 5, 11 }, { 2028, 5, 15 }, { 2030, 5, 13 } }, { { 2027, 5, 17 }, { 2029, 5, 14 } },
        {} },
    { "WeeklyWithoutEndIsPassedOver", "forms/weekly_without_end.ics", "Europe/Berlin",
        { { 2026, 6, 15 } }, { { 2026, 1, 5 }, { 2026, 1, 12 } }, { RepeatsOften } },
    { "RepeatingWithinADayIsPassedOver", "forms/repeating_within_a_day.ics", "Europe/Berlin",
        { { 2026, 4, 3 }, { 2026, 4, 4 } }, { { 2026, 4, 1 }, { 2026, 4, 2 }, { 2026, 4, 5 } },
        { RepeatsWithinADay, RepeatsWithinADay } },
    { "MalformedEventsArePassedOverAndTheOthersCount", "forms/malformed_events.ics",
        "Europe/Berlin", { { 2026, 1, 1 }, { 2027, 1, 1 } }, { { 2026, 3, 1 } },
        { Malformed, Malformed, WithoutStart, Malformed } },
    { "TimeInUtcOnTheUsersDayEast", "forms/timed_utc.ics", "Europe/Berlin",
        { { 2026, 10, 31 }, { 2026, 11, 2 } }, { { 2026, 10, 30 }, { 2026, 11, 1 } }, {} },
    { "TimeInUtcOnTheUsersDayWest", "forms/timed_utc.ics", "America/New_York",
        { { 2026, 10, 30 }, { 2026, 11, 2 } }, { { 2026, 10, 31 }, { 2026, 11, 1 } }, {} },
    { "TimeInAZoneNamedElsewhere", "forms/timed_tzid.ics", "Europe/Berlin", { { 2026, 12, 31 } },
        { { 2026, 12, 30 } }, {} },
    { "TimeInAZoneNamedHere", "forms/timed_tzid.ics", "America/New_York", { { 2026, 12, 30 } },
        { { 2026, 12, 31 } }, {} },
    { "YearlyTimeAcrossSummerTimes", "forms/timed_yearly_zone.ics", "Europe/Berlin",
        { { 2026, 3, 2 }, { 2026, 3, 20 }, { 9999, 3, 2 }, { 9999, 3, 20 } },
        { { 2026, 3, 1 }, { 2026, 3, 21 }, { 9999, 3, 1 }, { 9999, 3, 21 } }, {} },
    { "TimeInAZoneTheFileDefines", "forms/timed_zone_of_the_file.ics", "Europe/Berlin",
        { { 2026, 12, 29 } }, { { 2026, 12, 30 } }, { UnknownTimeZone } },
};
INSTANTIATE_TEST_SUITE_P(Written, HolidayForms, ::testing::ValuesIn(kForms), NameOf);

// A suite of its own, so that the exports run from their own table and can be filtered apart from
// the single forms.
class CalendarExports : public ::testing::TestWithParam<Written>
{ };

// The events that calendar programs write around the holidays (meetings, alarms, their own
// properties) change nothing, and what is passed over is named.
TEST_P(CalendarExports, GiveTheirHolidays)
{
    ExpectDays(GetParam());
}

// These rows mix several forms in one file. Easter Monday moves from 6 April 2026 to 29 March 2027
// in the Thunderbird row, so 6 April 2027 must stay a working day; in the Apple row the day in
// March ends with 2029.
const Written kExports[] = {
    { "GoogleCalendar", "exports/google.ics", "Europe/Berlin",
        { { 2025, 10, 3 }, { 2026, 10, 3 }, { 9999, 10, 3 }, { 2026, 6, 16 }, { 2027, 6, 18 },
            { 2026, 12, 21 }, { 2027, 1, 1 }, { 2026, 10, 31 } },
        { { 2027, 6, 16 }, { 2028, 6, 16 }, { 2027, 1, 2 }, { 2026, 10, 30 }, { 2026, 1, 6 } },
        { RepeatsOften } },
    { "Thunderbird", "exports/thunderbird.ics", "Europe/Berlin",
        { { 2025, 12, 24 }, { 2025, 12, 26 }, { 2030, 12, 25 }, { 2026, 2, 2 }, { 2026, 2, 6 },
            { 2026, 4, 6 }, { 2027, 3, 29 }, { 2028, 4, 17 }, { 2026, 12, 31 }, { 2027, 1, 1 } },
        { { 2025, 12, 27 }, { 2026, 2, 7 }, { 2026, 6, 12 }, { 2027, 4, 6 } }, { Cancelled } },
    { "Outlook", "exports/outlook.ics", "Europe/Berlin",
        { { 2026, 12, 28 }, { 2027, 1, 1 }, { 2026, 5, 1 }, { 2040, 5, 1 }, { 2026, 11, 20 },
            { 2026, 12, 23 } },
        { { 2027, 1, 2 }, { 2026, 12, 22 }, { 2026, 1, 5 } }, { RepeatsOften } },
    { "AppleCalendar", "exports/apple.ics", "Europe/Berlin",
        { { 2026, 10, 26 }, { 2026, 10, 30 }, { 2026, 3, 1 }, { 2029, 3, 1 }, { 2026, 11, 18 },
            { 2027, 11, 17 }, { 2026, 12, 11 } },
        { { 2026, 10, 31 }, { 2030, 3, 1 }, { 2026, 11, 19 } }, {} },
};
INSTANTIATE_TEST_SUITE_P(Written, CalendarExports, ::testing::ValuesIn(kExports), NameOf);

// holidays.ics as the version before spans, times and changed days wrote it reads as it did:
// the same holidays, and the same 16,421 days as that version counted.
TEST(HolidayFile, ReadsTheListAnEarlierVersionWrote)
{
    const auto read = ParseHolidays(Fixture("written_by_earlier_version.ics"));
    ASSERT_EQ(FailureOf(read), std::nullopt);
    EXPECT_TRUE(read->list.leaveOut);
    EXPECT_TRUE(read->skipped.empty());
    // ASSERT, because back() below needs a list that isn't empty.
    ASSERT_EQ(read->list.events.size(), 7U);
    const HolidayEvent& far = read->list.events.back();
    // The expected name is the plain text: iCalendar puts a backslash before a comma or semicolon
    // in a text, and reading has to remove it.
    EXPECT_EQ(far.name, "Far away, with a comma; and \"quotes\"");
    EXPECT_EQ(far.uid, "far@y");
    const std::vector<SerialDay> days = DaysOf(read->list.events);
    // The hash depends on order as well as values: days a, b give 31a + b, and b, a give 31b + a.
    // It wraps modulo 2^64, which is well defined for unsigned numbers.
    unsigned long long hash = 0;
    for (const SerialDay day : days)
        hash = hash * 31 + static_cast<unsigned long long>(day);
    EXPECT_EQ(days.size(), 16421U);
    // The value rests on the numbering of SerialDay: counting from another first day would change
    // it although the dates stay the same.
    EXPECT_EQ(hash, 12255679006569777288ULL) << "the days the earlier version gave";
}

} // namespace
