// The holiday list as an iCalendar file: yearly rules, fixed and moving, EXDATE, timed events,
// what is passed over, malformed files, a large file, and writing it back.
#include "holiday_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

using calendar::SerialFromCivil;

std::string Fixture(const char* name)
{
    std::ifstream file(std::string(VELMORA_TEST_DATA) + "/" + name, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

ReadHolidays Read(const std::string& text)
{
    auto parsed = ParseHolidays(text);
    if (auto* error = std::get_if<HolidayFileError>(&parsed))
        ADD_FAILURE() << error->message;
    return std::get_if<ReadHolidays>(&parsed) ? std::get<ReadHolidays>(parsed) : ReadHolidays {};
}

bool Has(const std::vector<calendar::SerialDay>& days, int year, int month, int day)
{
    return std::find(days.begin(), days.end(), SerialFromCivil(year, month, day)) != days.end();
}

std::string Calendar(const std::string& events)
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//t//t//EN\r\n" + events
        + "END:VCALENDAR\r\n";
}

TEST(HolidayFile, ExpandsFixedAndMovingYearlyRules)
{
    const ReadHolidays read = Read(Fixture("national_holidays.ics"));
    ASSERT_EQ(read.list.events.size(), 6U);
    EXPECT_EQ(read.list.events.front().name, "New Year's Day") << "sorted by date";
    const std::vector<calendar::SerialDay> days = DaysOf(read.list.events);
    EXPECT_TRUE(Has(days, 2026, 11, 26)) << "Thanksgiving: the fourth Thursday of November";
    EXPECT_TRUE(Has(days, 2027, 11, 25));
    EXPECT_TRUE(Has(days, 2426, 11, 26))
        << "past what libical follows (2582), by the 400-year cycle";
    EXPECT_TRUE(Has(days, 9999, 11, 25));
    EXPECT_TRUE(Has(days, 2026, 5, 25)) << "Memorial Day: the last Monday of May";
    EXPECT_TRUE(Has(days, 2026, 9, 7)) << "Labor Day: the first Monday of September";
    EXPECT_TRUE(Has(days, 1800, 12, 25));
    EXPECT_TRUE(Has(days, 9999, 12, 25)) << "up to the last supported year";
    EXPECT_TRUE(Has(days, 2012, 6, 5));
    EXPECT_FALSE(Has(days, 2013, 6, 5)) << "a single day once";
    EXPECT_FALSE(Has(days, 1941, 11, 27)) << "nothing before a rule's start";
    const std::size_t perYear = 2 + 1 + 1 + 1; // New Year and Christmas, three Mondays/Thursdays
    EXPECT_EQ(days.size(),
        (9999 - 1800 + 1) * 2 + (9999 - 1868 + 1) + (9999 - 1894 + 1) + (9999 - 1942 + 1) + 1)
        << perYear;
}

TEST(HolidayFile, ReadsAFileThatStartsWithAByteOrderMark)
{
    const ReadHolidays read = Read("\xEF\xBB\xBF" + Fixture("company_calendar.ics"));
    EXPECT_EQ(read.list.events.size(), 4U);
}

TEST(HolidayFile, TakesExceptionsAndTimedEventsAndPassesOverOtherRepeats)
{
    const ReadHolidays read = Read(Fixture("company_calendar.ics"));
    const std::vector<calendar::SerialDay> days = DaysOf(read.list.events);
    EXPECT_TRUE(Has(days, 2026, 6, 15));
    EXPECT_FALSE(Has(days, 2027, 6, 15)) << "EXDATE";
    EXPECT_FALSE(Has(days, 2030, 6, 15)) << "EXDATE";
    EXPECT_TRUE(Has(days, 2031, 6, 15));
    EXPECT_TRUE(Has(days, 2026, 12, 18)) << "a timed event on its start's day";
    EXPECT_TRUE(Has(days, 2026, 12, 28));
    EXPECT_TRUE(Has(days, 2026, 12, 29));
    ASSERT_EQ(read.skipped.size(), 1U);
    EXPECT_EQ(read.skipped.front().index, 5);
    EXPECT_EQ(read.skipped.front().name, "Weekly stand-up");
    EXPECT_EQ(read.skipped.front().reason, PassedOver::NotYearly);
}

TEST(HolidayFile, NamesTheLineOrEventOfAMalformedFile)
{
    const std::string event
        = "BEGIN:VEVENT\r\nUID:a\r\nDTSTART;VALUE=DATE:20260101\r\nSUMMARY:A\r\n";
    const std::pair<std::string, std::string> cases[] = {
        { "", "line 1: the file is empty" },
        { "Date,Name\r\n2026-01-01,New Year\r\n",
            "line 1: not an iCalendar file (it does not start with BEGIN:VCALENDAR)" },
        { Calendar(event), "line 8: END:VCALENDAR does not end BEGIN:VEVENT" },
        { Calendar(event + "END:VEVENT\r\n").substr(0, 60), "is never ended" },
        { Calendar("BEGIN:VEVENT\r\nUID:b\r\nSUMMARY:No start\r\nEND:VEVENT\r\n"),
            "event 1 (No start): it has no start date (DTSTART)" },
        { Calendar(event
              + "END:VEVENT\r\nBEGIN:VEVENT\r\nSUMMARY:Bad\r\nDTSTART;VALUE=DATE:2026\r\n"
                "END:VEVENT\r\n"),
            "event 2 (Bad): " },
    };
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(text);
        const auto parsed = ParseHolidays(text);
        const auto* error = std::get_if<HolidayFileError>(&parsed);
        ASSERT_NE(error, nullptr);
        EXPECT_NE(error->message.find(message), std::string::npos) << error->message;
    }
}

TEST(HolidayFile, WritesWhatItReadsBack)
{
    HolidayList list = Read(Fixture("company_calendar.ics")).list;
    list.leaveOut = true;
    list.events.push_back({ { 2026, 3, 2 }, "Comma, semicolon; and \"quotes\"", {}, {}, "x@y" });
    list.events.push_back({ { 9000, 1, 2 }, "Far away", {}, {}, "far@y" });
    SortHolidays(list.events);
    const ReadHolidays again = Read(FormatHolidays(list));
    EXPECT_TRUE(again.list.leaveOut);
    ASSERT_EQ(again.list.events.size(), list.events.size());
    for (std::size_t i = 0; i < list.events.size(); ++i) {
        EXPECT_EQ(again.list.events[i].name, list.events[i].name);
        EXPECT_EQ(again.list.events[i].date.year, list.events[i].date.year);
        EXPECT_EQ(again.list.events[i].uid, list.events[i].uid);
    }
    EXPECT_EQ(DaysOf(again.list.events).size(), DaysOf(list.events).size());
    list.leaveOut = false;
    EXPECT_FALSE(Read(FormatHolidays(list)).list.leaveOut);
}

TEST(HolidayFile, ReadsAHundredThousandEvents)
{
    std::string events;
    for (int i = 0; i < 100000; ++i) {
        const int year = 1800 + i % 8000;
        events += "BEGIN:VEVENT\r\nUID:" + std::to_string(i)
            + "\r\nDTSTART;VALUE=DATE:" + std::to_string(year) + "0704\r\nSUMMARY:Day "
            + std::to_string(i) + "\r\nEND:VEVENT\r\n";
    }
    const ReadHolidays read = Read(Calendar(events));
    EXPECT_EQ(read.list.events.size(), 100000U);
    EXPECT_EQ(DaysOf(read.list.events).size(), 8000U) << "each day once";
}

} // namespace

namespace {

TEST(YearlyPattern, SaysWhatASimpleRuleSays)
{
    using Kind = YearlyPattern::Kind;
    struct Case
    {
        const char* name;
        const char* rule;
        Kind kind;
        int month;
        int day;
        int weekday;
        int position;
    };
    const Case cases[] = {
        { "one day", "", Kind::Other, 0, 0, 0, 0 },
        { "the start's day", "FREQ=YEARLY", Kind::Day, 12, 25, 0, 0 },
        { "a day named", "FREQ=YEARLY;BYMONTH=7;BYMONTHDAY=4", Kind::Day, 7, 4, 0, 0 },
        { "fourth Thursday", "FREQ=YEARLY;BYMONTH=11;BYDAY=4TH", Kind::Weekday, 11, 0, 5, 4 },
        { "last Monday", "FREQ=YEARLY;BYMONTH=5;BYDAY=-1MO", Kind::Weekday, 5, 0, 2, -1 },
        { "every other year", "FREQ=YEARLY;INTERVAL=2", Kind::Other, 0, 0, 0, 0 },
        { "ends", "FREQ=YEARLY;COUNT=3", Kind::Other, 0, 0, 0, 0 },
        { "until", "FREQ=YEARLY;UNTIL=20300101", Kind::Other, 0, 0, 0, 0 },
        { "every Monday of May", "FREQ=YEARLY;BYMONTH=5;BYDAY=MO", Kind::Other, 0, 0, 0, 0 },
        { "two months", "FREQ=YEARLY;BYMONTH=5,6;BYDAY=1MO", Kind::Other, 0, 0, 0, 0 },
        { "a day of the year", "FREQ=YEARLY;BYYEARDAY=100", Kind::Other, 0, 0, 0, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HolidayEvent event { { 1900, 12, 25 }, "Holiday", c.rule, {}, "uid" };
        const YearlyPattern pattern = PatternOf(event);
        EXPECT_EQ(pattern.kind, c.kind);
        EXPECT_EQ(pattern.month, c.month);
        EXPECT_EQ(pattern.day, c.day);
        EXPECT_EQ(pattern.weekday, c.weekday);
        EXPECT_EQ(pattern.position, c.position);
    }
}

} // namespace
