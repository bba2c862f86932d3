// The holiday list as an iCalendar file: yearly rules, fixed and moving, EXDATE, timed events,
// what is passed over, malformed files, a large file, and writing it back.
#include "holiday_file.h"
#include "holiday_writer.h"
#include "store_failure.h"

#include <gtest/gtest.h>

#include <cctype>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <tuple>

namespace {

using calendar::SerialFromCivil;

// VELMORA_TEST_DATA is the folder of the test files, set by the build. A file that is missing
// gives an empty text, which ParseHolidays refuses, so Read reports it as a failure.
std::string Fixture(const char* name)
{
    std::ifstream file(std::string(VELMORA_TEST_DATA) + "/" + name, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// For texts that must parse. A failure is recorded and an empty list returned, because a fatal
// ASSERT cannot be used in a function that returns a value. Callers that index into the list
// therefore check its size first.
ReadHolidays Read(const std::string& text)
{
    auto parsed = ParseHolidays(text);
    EXPECT_EQ(FailureOf(parsed), std::nullopt);
    return parsed ? *parsed : ReadHolidays {};
}

// A written list without the time it was written, which two writings a second apart differ in.
std::string WithoutStamps(std::string text)
{
    // Each turn removes one whole line, the + 1 taking its newline too, and the search starts
    // afresh until none is left.
    for (std::size_t at; (at = text.find("DTSTAMP:")) != std::string::npos;)
        text.erase(at, text.find('\n', at) + 1 - at);
    return text;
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
    // 400 Gregorian years are 146097 days, which is exactly 20871 weeks, so weekdays repeat: the
    // fourth Thursday of November 2426 is the 26th, as in 2026.
    EXPECT_TRUE(Has(days, 2426, 11, 26))
        << "past what libical follows (2582), by the 400-year cycle";
    EXPECT_TRUE(Has(days, 9999, 11, 25));
    EXPECT_TRUE(Has(days, 2026, 5, 25)) << "Memorial Day: the last Monday of May";
    EXPECT_TRUE(Has(days, 2026, 9, 7)) << "Labor Day: the first Monday of September";
    EXPECT_TRUE(Has(days, 1800, 12, 25));
    EXPECT_TRUE(Has(days, 9999, 12, 25)) << "up to the last supported year";
    EXPECT_TRUE(Has(days, 2012, 6, 5));
    EXPECT_FALSE(Has(days, 2013, 6, 5)) << "a single day once";
    // 27 November 1941 was a fourth Thursday, so only the rule's start in 1942 keeps it out.
    EXPECT_FALSE(Has(days, 1941, 11, 27)) << "nothing before a rule's start";
    const std::size_t perYear = 2 + 1 + 1 + 1; // New Year and Christmas, three Mondays/Thursdays
    // Two fixed days over 8200 years give 16400. The three moving ones start in 1868, 1894 and
    // 1942 and give 8132, 8106 and 8058, and the single day makes 40697. An exact total also
    // catches a day listed twice or a year left out far from the dates checked above.
    EXPECT_EQ(days.size(),
        (9999 - 1800 + 1) * 2 + (9999 - 1868 + 1) + (9999 - 1894 + 1) + (9999 - 1942 + 1) + 1)
        << perYear;
}

TEST(HolidayFile, ReadsAFileThatStartsWithAByteOrderMark)
{
    // The mark's three bytes stand before BEGIN:VCALENDAR, so they must be dropped before the
    // first line is judged, or the file would be refused as no calendar.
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
    // Four events are taken and one passed over, so 5 is its place among all events of the file,
    // counted from 1, and not its place among those skipped.
    EXPECT_EQ(read.skipped.front().index, 5);
    EXPECT_EQ(read.skipped.front().name, "Weekly stand-up");
    EXPECT_EQ(read.skipped.front().reason, PassedOver::RepeatsOften);
}

// A text that is no calendar is refused, naming the line where it stops being one.
TEST(HolidayFile, NamesTheLineOfAFileThatIsNoCalendar)
{
    using Kind = StoreError::Kind;
    const std::string event
        = "BEGIN:VEVENT\r\nUID:a\r\nDTSTART;VALUE=DATE:20260101\r\nSUMMARY:A\r\n";
    const struct
    {
        const char* name;
        std::string text;
        StoreError failure;
    } cases[] = {
        { "empty", "", { Kind::HolidayFileEmpty } },
        { "a table", "Date,Name\r\n2026-01-01,New Year\r\n", { Kind::NotCalendarStart } },
        { "an event not ended", Calendar(event),
            { Kind::EndOfAnother, { "8", "END:VCALENDAR", "VEVENT" } } },
        { "cut short", Calendar(event + "END:VEVENT\r\n").substr(0, 60),
            { Kind::NeverEnded, { "4", "VEVE" } } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FailureOf(ParseHolidays(c.text)), c.failure);
    }
}

// Events are read one at a time where the scan finds them, and with the whole file otherwise (an
// event whose BEGIN line is written in small letters): both readings give the same.
TEST(HolidayFile, ReadsEventByEventAsTheWholeFileReads)
{
    // Holds what could lead a scan for events astray: a second calendar in the same text, an alarm
    // with an END of its own inside an event, an event without a UID, and a folded name. Of the
    // two blanks before Year the first only marks the fold; the second belongs to the name.
    const std::string twoCalendars
        = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n"
          "X-VELMORA-LEAVE-OUT:TRUE\r\n"
          "BEGIN:VEVENT\r\nUID:a@x\r\nDTSTART;VALUE=DATE:20260101\r\n"
          "SUMMARY:New\r\n  Year\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\n"
          "TRIGGER:-PT15M\r\nEND:VALARM\r\nEND:VEVENT\r\n"
          "BEGIN:VEVENT\r\nDTSTART:20260301T090000\r\nSUMMARY:Monthly\r\n"
          "RRULE:FREQ=MONTHLY\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n"
          "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:b@x\r\n"
          "DTSTART;VALUE=DATE:20261225\r\nRRULE:FREQ=YEARLY\r\n"
          "EXDATE;VALUE=DATE:20301225\r\nSUMMARY:Christmas\r\n"
          "END:VEVENT\r\nEND:VCALENDAR\r\n";
    // Component names mean the same in either case in iCalendar, so the changed text is the same
    // calendar. It only keeps the scan from finding the events.
    const auto smallLetters = [](std::string text) {
        for (const char* line : { "BEGIN:VEVENT", "END:VEVENT" }) {
            std::string lower = line;
            for (char& c : lower)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            // The replacement has the same length and no longer matches, so searching on from the
            // same position finds the next one.
            for (std::size_t at = 0; (at = text.find(line, at)) != std::string::npos;)
                text.replace(at, lower.size(), lower);
        }
        return text;
    };
    // Many events, two passed over.
    std::string events;
    // The sum builds a date as digits: years 1800 to 1999, months 1 to 12 and days 1 to 28, valid
    // in every month. For n = 300 it is 18000101 + 1000000 + 0 + 20 = 19000121. The two weekly
    // events stand far apart, at 300 and 1400, so their numbering is tested deep in the file too.
    for (int n = 1; n <= 1500; ++n) {
        events += "BEGIN:VEVENT\r\nUID:" + std::to_string(n) + "@x\r\nDTSTART;VALUE=DATE:"
            + std::to_string(18000101 + n % 200 * 10000 + n % 12 * 100 + n % 28)
            + (n == 300 || n == 1400 ? "\r\nRRULE:FREQ=WEEKLY" : "") + "\r\nSUMMARY:Day "
            + std::to_string(n) + "\r\nEND:VEVENT\r\n";
    }
    const std::string many = Calendar(events);
    ASSERT_EQ(Read(many).skipped.size(), 2U);
    EXPECT_EQ(Read(many).skipped[1].name, "Day 1400");
    const std::pair<const char*, std::string> files[] = { { "two calendars", twoCalendars },
        { "national holidays", Fixture("national_holidays.ics") },
        { "company calendar", Fixture("company_calendar.ics") }, { "1500 events", many } };
    for (const auto& [name, text] : files) {
        SCOPED_TRACE(name);
        const ReadHolidays byEvent = Read(text);
        const ReadHolidays whole = Read(smallLetters(text));
        EXPECT_FALSE(byEvent.list.events.empty());
        // Both lists are written out and the texts compared, which covers every property that is
        // written. EXPECT_TRUE is used with == because EXPECT_EQ would print both texts, 1500
        // events each, on a failure.
        EXPECT_TRUE(WithoutStamps(FormatHolidays(byEvent.list))
            == WithoutStamps(FormatHolidays(whole.list)));
        // The index is part of the comparison: reading event by event must number the events as
        // the whole file does, across both calendars.
        const auto skipped = [](const ReadHolidays& read) {
            std::vector<std::tuple<int, std::string, PassedOver>> all;
            for (const SkippedEvent& event : read.skipped)
                all.emplace_back(event.index, event.name, event.reason);
            return all;
        };
        EXPECT_EQ(skipped(byEvent), skipped(whole));
    }
    EXPECT_TRUE(Read(twoCalendars).list.leaveOut);
    EXPECT_EQ(Read(twoCalendars).skipped.size(), 1U) << "the monthly event";
}

// Each property the program keeps reads back as it was written: spans, times of day in UTC, in
// a zone and floating, added days and exceptions of timed events, far years.
TEST(HolidayFile, WritesWhatItReadsBack)
{
    HolidayList list = Read(Fixture("company_calendar.ics")).list;
    list.leaveOut = true;
    list.events.push_back({ { 2026, 3, 2 }, "Comma, semicolon; and \"quotes\"", {}, {}, "x@y" });
    list.events.push_back({ { 9000, 1, 2 }, "Far away", {}, {}, "far@y" });
    // Three days from 30 December 9999 end on 1 January 10000. A DTEND names the day after the
    // last, 2 January 10000, and an iCalendar date has only four digits for the year.
    HolidayEvent span { { 9999, 12, 30 }, "To the end", "FREQ=YEARLY;COUNT=2", {}, "end@y" };
    span.days = 3; // past 9999: written as a DURATION
    list.events.push_back(span);
    // Four days from 30 October, less the 31st and with 1 December added. At 23:00 for 90 minutes
    // it runs past midnight, which tests that the length is kept and the days stay those of the
    // starts.
    HolidayEvent utc { { 2026, 10, 30 }, "UTC", "FREQ=DAILY;COUNT=4", { { 2026, 10, 31 } },
        "utc@y" };
    // A clock is the start in seconds after midnight, the zone, and the length in seconds.
    utc.clock = EventClock { 23 * 3600, kUtcZone, 90 * 60 };
    utc.additions = { { 2026, 12, 1 } };
    list.events.push_back(utc);
    HolidayEvent zoned { { 2026, 3, 1 }, "Zoned", "FREQ=YEARLY", { { 2027, 3, 1 } }, "zoned@y" };
    // 18:30 for 93605 seconds, that is one day, two hours and five seconds, so the length has
    // several units to be written in.
    zoned.clock = EventClock { 18 * 3600 + 30 * 60, "America/New_York", 26 * 3600 + 5 };
    zoned.additions = { { 2027, 3, 2 } };
    list.events.push_back(zoned);
    // The year 4000 divides by 400 and so has a 29 February. An empty zone means a floating time,
    // and the length is zero.
    HolidayEvent floating { { 4000, 2, 29 }, "Floating", {}, {}, "floating@y" };
    floating.clock = EventClock { 12 * 3600, "", 0 };
    list.events.push_back(floating);
    // Reading gives the events sorted, and the loop below compares by place, so the list has to be
    // in the same order before it is written.
    SortHolidays(list.events);
    const std::string written = FormatHolidays(list);
    EXPECT_NE(written.find("BEGIN:VTIMEZONE\r\nTZID:America/New_York"), std::string::npos)
        << "the zone defined for other programs";
    const ReadHolidays again = Read(written);
    EXPECT_TRUE(again.list.leaveOut);
    ASSERT_EQ(again.list.events.size(), list.events.size());
    for (std::size_t i = 0; i < list.events.size(); ++i) {
        const HolidayEvent& before = list.events[i];
        const HolidayEvent& after = again.list.events[i];
        SCOPED_TRACE(before.name);
        EXPECT_EQ(after.name, before.name);
        EXPECT_EQ(after.uid, before.uid);
        EXPECT_EQ(after.rule, before.rule);
        EXPECT_EQ(after.days, before.days);
        EXPECT_EQ(after.clock, before.clock);
        // Exceptions and additions are not compared field by field; their effect is, in the days
        // each event gives.
        EXPECT_EQ(DaysOf({ after }), DaysOf({ before }));
    }
    list.leaveOut = false;
    EXPECT_FALSE(Read(FormatHolidays(list)).list.leaveOut);
}

// Long names and UIDs are folded into lines of at most 75 bytes, never inside a character, and
// what a text value cannot hold as it is is escaped: all of it reads back.
TEST(HolidayFile, FoldsLongLinesBetweenCharactersAndEscapesText)
{
    std::string name = "Fête, nationale; a \\ back\nslash\tand a tab: ";
    // The byte count does not divide evenly into the room on a line, so over 440 bytes the limit
    // falls at different points of the characters.
    for (int i = 0; i < 40; ++i)
        name += "é国庆节"; // 11 bytes a turn: some folds fall within a character
    const std::string uid = "uid,with;odd\\characters-" + std::string(90, 'u') + "@x";
    const HolidayList list { { { { 2026, 10, 1 }, name, "FREQ=YEARLY", {}, uid } }, false };
    const std::string written = FormatHolidays(list);

    std::istringstream lines(written);
    std::string unfolded;
    for (std::string line; std::getline(lines, line);) {
        ASSERT_FALSE(line.empty());
        // getline splits at the newline, so the carriage return is still there and proves the
        // CRLF. It is taken off before measuring, because the 75 bytes do not include the line
        // end.
        ASSERT_EQ(line.back(), '\r');
        line.pop_back();
        EXPECT_LE(line.size(), 75U) << line;
        if (line.front() == ' ') {
            ASSERT_GT(line.size(), 1U);
            // In UTF-8 the bytes after a character's first have the form 10xxxxxx. 国 is E5 9B BD:
            // a line continuing with 9B gives 0x80 here and fails, one starting with E5 gives 0xC0
            // and passes.
            EXPECT_NE(static_cast<unsigned char>(line[1]) & 0xC0, 0x80) << "a character cut";
            unfolded += line.substr(1);
        } else {
            // Each line that is not a continuation gets a newline in front, so the searches for a
            // newline and SUMMARY or UID match only at the start of a property.
            unfolded += "\n" + line;
        }
    }
    // Every backslash of the file is doubled once more by C++. Comma, semicolon, backslash and
    // newline are escaped in the file; the tab stays as it is.
    EXPECT_NE(unfolded.find(
                  "\nSUMMARY:Fête\\, nationale\\; a \\\\ back\\nslash\tand a tab: é国庆节é国庆节"),
        std::string::npos);
    EXPECT_NE(unfolded.find("\nUID:uid\\,with\\;odd\\\\characters-uuu"), std::string::npos);
    const ReadHolidays again = Read(written);
    ASSERT_EQ(again.list.events.size(), 1U);
    EXPECT_EQ(again.list.events[0].name, name);
    EXPECT_EQ(again.list.events[0].uid, uid);
}

// A list changed event by event writes what the list written whole would: each event added at
// its place (after those of its day and name), one removed, the leave-out choice, the definition
// of a zone while an event uses it, several events at once.
TEST(WrittenHolidays, ChangesEventByEventAsTheListWrittenWhole)
{
    HolidayList expected = Read(Fixture("company_calendar.ics")).list;
    ASSERT_GE(expected.events.size(), 3U);
    WrittenHolidays written(expected);
    const auto join = [](const std::vector<std::string_view>& pieces) {
        std::string text;
        for (const std::string_view piece : pieces)
            text += piece;
        return text;
    };
    HolidayEvent zoned { { 2026, 3, 1 }, "Zoned", {}, {}, "zoned@y" };
    zoned.clock = EventClock { 18 * 3600, "America/New_York", 3600 };
    // A copy, because the steps below add to and sort the list it comes from.
    const HolidayEvent first = expected.events.front();
    // A null removedUid removes nothing, and an empty leaveOut leaves the choice alone, which is
    // different from setting it to false.
    struct Step
    {
        const char* name;
        std::vector<HolidayEvent> added;
        const char* removedUid;
        std::optional<bool> leaveOut;
    };
    // The steps build on each other and their order matters: first@y, last@y and zoned@y can be
    // removed only after the steps that add them. The last one undoes two things at once, the zone
    // and the leave-out choice.
    const Step steps[] = {
        { "a day in the middle", { { { 2026, 6, 15 }, "Middle", {}, {}, "middle@y" } }, nullptr,
            {} },
        { "before all", { { { 1800, 1, 1 }, "First", {}, {}, "first@y" } }, nullptr, {} },
        { "after all", { { { 9999, 12, 31 }, "Last", {}, {}, "last@y" } }, nullptr, {} },
        { "the same day and name as another", { { first.date, first.name, {}, {}, "same@y" } },
            nullptr, {} },
        { "the first removed", {}, "first@y", {} },
        { "the last removed", {}, "last@y", {} },
        { "left out", {}, nullptr, true },
        { "in a zone", { zoned }, nullptr, {} },
        { "several at once",
            { { { 2027, 1, 2 }, "B", {}, {}, "b@y" }, { { 2027, 1, 2 }, "A", {}, {}, "a@y" },
                { { 1900, 5, 5 }, "C", {}, {}, "c@y" } },
            nullptr, {} },
        { "the zone's event removed", {}, "zoned@y", false },
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        WrittenHolidays::Change change = written.NewChange();
        for (const HolidayEvent& event : step.added) {
            change.Add(event);
            expected.events.push_back(event);
        }
        if (step.removedUid) {
            const auto removed = std::find_if(expected.events.begin(), expected.events.end(),
                [&](const HolidayEvent& event) { return event.uid == step.removedUid; });
            ASSERT_NE(removed, expected.events.end());
            // Remove takes a place in the list as it was before the change. The place found in
            // expected is that one, because no step both adds and removes, and expected was sorted
            // at the end of the step before.
            change.Remove(static_cast<std::size_t>(removed - expected.events.begin()));
            expected.events.erase(removed);
        }
        if (step.leaveOut) {
            change.SetLeaveOut(*step.leaveOut);
            expected.leaveOut = *step.leaveOut;
        }
        // New events were put at the end. The comparison of UIDs below then shows whether both
        // lists place an event of the same day and name alike.
        SortHolidays(expected.events);
        // The pieces are views that own no text, so they are joined before the change is moved
        // from.
        const std::string before = join(written.TextWith(change));
        written.Make(std::move(change));
        const std::string after = join(written.Text());
        EXPECT_EQ(before, after) << "what was written is what the list holds";
        EXPECT_EQ(WithoutStamps(after), WithoutStamps(FormatHolidays(expected)));
        ASSERT_EQ(written.List().events.size(), expected.events.size());
        for (std::size_t i = 0; i < expected.events.size(); ++i)
            EXPECT_EQ(written.List().events[i].uid, expected.events[i].uid) << i;
        EXPECT_EQ(written.List().leaveOut, expected.leaveOut);
        // The zone's name may be in the text exactly while an event in that zone is in the list:
        // it must come with the first and go with the last.
        EXPECT_EQ(after.find("TZID:America/New_York") != std::string::npos,
            std::any_of(
                expected.events.begin(), expected.events.end(), [](const HolidayEvent& event) {
                    return event.clock && event.clock->zone == "America/New_York";
                }));
    }
}

// A file read again with the events' texts known takes each known text as the event it stands
// for, without reading it: what is not known is read, as is a time in a zone the file defines.
// Each event keeps the time it was written, so that every window writes it the same.
TEST(HolidayFile, ReadsAgainOnlyWhatIsNotKnown)
{
    HolidayEvent zoned { { 2026, 3, 1 }, "Zoned", {}, {}, "zoned@y" };
    zoned.clock = EventClock { 18 * 3600, "America/New_York", 3600 };
    const WrittenHolidays written(
        { { zoned, { { 2026, 12, 24 }, "Christmas Eve", {}, {}, "eve@y" } }, false });
    std::string text;
    for (const std::string_view piece : written.Text())
        text += piece;
    // Place 1 is Christmas Eve, as 24 December sorts after 1 March. The event was given no stamp,
    // so the one here was set when the list was written.
    const std::string stamp = written.List().events[1].stamp;
    ASSERT_FALSE(stamp.empty()) << "given the time of writing";
    EXPECT_NE(text.find("DTSTAMP:" + stamp), std::string::npos);

    // What the known texts stand for, told apart from what the file says by their names.
    HolidayEvent standIn { { 2026, 12, 24 }, "Known", {}, {}, "eve@y" };
    HolidayEvent zonedStandIn = zoned;
    zonedStandIn.name = "Known";
    KnownEvents known = written.Known();
    ASSERT_EQ(known.size(), 2U);
    for (auto& [eventText, event] : known)
        event = event->clock ? &zonedStandIn : &standIn;
    const auto again = ParseHolidays(text, known);
    ASSERT_TRUE(again);
    ASSERT_EQ(again->list.events.size(), 2U);
    // Its text is known as well, but what a time in a zone means depends on the definition
    // elsewhere in the file, so the text alone is not enough to take the event as it was.
    EXPECT_EQ(again->list.events[0].name, "Zoned") << "read as the file defines its zone";
    EXPECT_EQ(again->list.events[0].stamp, written.List().events[0].stamp);
    EXPECT_EQ(again->list.events[1].name, "Known") << "taken as it was, not read";
    // The 8 is the length of SUMMARY: with its colon, so the word goes to the start of the name.
    // UID and stamp stay the same: an event is known by its whole text and not by its UID.
    text.insert(text.find("SUMMARY:Christmas Eve") + 8, "The ");
    const auto changed = ParseHolidays(text, known);
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->list.events[1].name, "The Christmas Eve") << "a text that differs is read";
    EXPECT_EQ(changed->list.events[1].stamp, stamp);

    const ReadHolidays exported = Read(Calendar(
        "BEGIN:VEVENT\r\nUID:g@x\r\nDTSTAMP:20250102T030405Z\r\nDTSTART;VALUE=DATE:20261225\r\n"
        "SUMMARY:Christmas\r\nEND:VEVENT\r\n"));
    ASSERT_EQ(exported.list.events.size(), 1U);
    EXPECT_EQ(exported.list.events[0].stamp, "20250102T030405Z") << "another program's kept";
}

TEST(HolidayFile, ReadsAHundredThousandEvents)
{
    std::string events;
    for (int i = 0; i < 100000; ++i) {
        // Years run from 1800 to 9799 and then start again, so each has twelve or thirteen events
        // on 4 July. 100000 events thus give 8000 different days.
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
    // Weekdays count from Sunday as 1, so Monday is 2 and Thursday 5, and position -1 is the last
    // in the month. A rule that gives no single plain day every year is Other with all numbers
    // zero, so no half-read values are left in the pattern.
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
        // The start is 25 December, which is where the bare FREQ=YEARLY gets its month and day;
        // the rules that name a day must win over it.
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

namespace {

// END:VEVENT follows directly, so the lines given must end with CRLF.
std::string Event(const std::string& uid, const std::string& lines)
{
    return "BEGIN:VEVENT\r\nUID:" + uid + "\r\n" + lines + "END:VEVENT\r\n";
}

// Files made to break the reader are refused with a message, or their events passed over, at
// once and in little memory: deep nesting, a long line, rules of every day, many exceptions.
TEST(HolidayFile, RefusesOrPassesOverWhatNoCalendarHolds)
{
    std::string nested = "BEGIN:VCALENDAR\r\n";
    for (int i = 0; i < 300000; ++i)
        nested += "BEGIN:X\r\n";
    EXPECT_EQ(FailureOf(ParseHolidays(nested)),
        (StoreError { StoreError::Kind::NestedTooDeep, { "17", "16" } }));

    const std::string longLine = Calendar(Event(
        "a", "DTSTART;VALUE=DATE:20260101\r\nSUMMARY:" + std::string(16 << 20, 'x') + "\r\n"));
    EXPECT_EQ(FailureOf(ParseHolidays(longLine)),
        (StoreError { StoreError::Kind::LineTooLong, { "7", "262144" } }));
    // Here each line is short, 74 bytes with its blank, but unfolded they make 9 + 5000 × 73 =
    // 365009 bytes. The limit therefore has to hold for the joined line, or folding would get
    // round it.
    std::string folded = "SUMMARY:x";
    for (int i = 0; i < 5000; ++i)
        folded += "\r\n " + std::string(73, 'y');
    const auto foldedOverMany
        = ParseHolidays(Calendar(Event("b", "DTSTART;VALUE=DATE:20260101\r\n" + folded + "\r\n")));
    ASSERT_FALSE(foldedOverMany);
    EXPECT_EQ(foldedOverMany.Error().kind, StoreError::Kind::LineTooLong);

    // Each rule names 32 days a year, one from the start of the year and the last 31. From 1752 to
    // 9999 that is 8248 × 32 = 263936 days for one event, and there are a hundred of them. Each is
    // passed over singly, so the file itself is still read.
    std::string everyDay;
    for (int i = 0; i < 100; ++i) {
        everyDay += Event("d" + std::to_string(i),
            "DTSTART;VALUE=DATE:17520101\r\nRRULE:FREQ=YEARLY;BYYEARDAY=" + std::to_string(1 + i)
                + ",-1,-2,-3,-4,-5,-6,-7,-8,-9,-10,-11,-12,-13,-14,-15,-16,-17,-18,-19,-20,-21,"
                  "-22,-23,-24,-25,-26,-27,-28,-29,-30,-31\r\n");
    }
    const ReadHolidays dense = Read(Calendar(everyDay));
    EXPECT_TRUE(dense.list.events.empty());
    ASSERT_EQ(dense.skipped.size(), 100U);
    EXPECT_EQ(dense.skipped.front().reason, PassedOver::TooManyDays);

    // The rule gives 8200 days from 1800 to 9999, and 8000 of them, 1800 to 9799, are taken out
    // again.
    std::string exceptions;
    for (int year = 1800; year < 9800; ++year)
        exceptions += "EXDATE;VALUE=DATE:" + std::to_string(year) + "0704\r\n";
    const ReadHolidays many = Read(
        Calendar(Event("e", "DTSTART;VALUE=DATE:18000704\r\nRRULE:FREQ=YEARLY\r\n" + exceptions)));
    EXPECT_EQ(DaysOf(many.list.events).size(), 200U) << "9800 to 9999";
}

// Rules that cannot be followed are named, never read wrong: a weekday 0, another calendar.
// Rules that can are followed to 9999 at any interval, count or end.
TEST(HolidayFile, FollowsEveryRuleItTakesAndNamesTheOthers)
{
    const ReadHolidays read = Read(Calendar(
        Event("zero", "DTSTART;VALUE=DATE:20260105\r\nRRULE:FREQ=YEARLY;BYMONTH=1;BYDAY=0MO\r\n")
        + Event("hebrew",
            "DTSTART;VALUE=DATE:20260101\r\nRRULE:RSCALE=HEBREW;FREQ=YEARLY;BYMONTH=1\r\n")
        + Event(
            "gregorian", "DTSTART;VALUE=DATE:20260101\r\nRRULE:RSCALE=GREGORIAN;FREQ=YEARLY\r\n")
        + Event("seven", "DTSTART;VALUE=DATE:20000704\r\nRRULE:FREQ=YEARLY;INTERVAL=7\r\n")
        + Event("count", "DTSTART;VALUE=DATE:20001225\r\nRRULE:FREQ=YEARLY;COUNT=1000\r\n")));
    // The events passed over keep the order of the file: the weekday numbered 0 first, then the
    // Hebrew calendar.
    ASSERT_EQ(read.skipped.size(), 2U);
    EXPECT_EQ(read.skipped[0].reason, PassedOver::NoSuchWeekday);
    EXPECT_EQ(read.skipped[1].reason, PassedOver::OtherCalendar);
    ASSERT_EQ(read.list.events.size(), 3U);
    const std::vector<calendar::SerialDay> days = DaysOf(read.list.events);
    EXPECT_TRUE(Has(days, 9999, 1, 1)) << "the Gregorian calendar, named";
    // 2000 + 1142 × 7 = 9994 is the last turn within the range; the next would be 10001. Following
    // the interval this far shows that it does not drift.
    EXPECT_TRUE(Has(days, 9994, 7, 4));
    EXPECT_FALSE(Has(days, 9995, 7, 4)) << "every 7 years from 2000";
    // The first of the 1000 times is 2000 itself, so the last is 2000 + 999 = 2999.
    EXPECT_TRUE(Has(days, 2999, 12, 25));
    EXPECT_FALSE(Has(days, 3000, 12, 25)) << "1000 times from 2000";
}

// Whatever the program writes, it reads back as the same list: an event without a name, one
// that came without a UID, and a file written with an empty name by an earlier version.
TEST(HolidayFile, ReadsBackWhatItWrites)
{
    const ReadHolidays read = Read(
        Calendar("BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20260101\r\nSUMMARY:No UID\r\nEND:VEVENT\r\n"
            + Event("empty", "DTSTART;VALUE=DATE:20260102\r\nSUMMARY:\r\n")
            + Event("odd\x01", "DTSTART;VALUE=DATE:20260103\r\nSUMMARY:\x05 bell\x07 \xff\r\n")));
    ASSERT_EQ(read.list.events.size(), 3U);
    // The control characters are dropped, the blank then left in front is trimmed, and the byte
    // FF, which is not UTF-8, becomes the replacement character EF BF BD. This is done on reading,
    // so that the name already has the form that is written and read back.
    EXPECT_EQ(read.list.events[2].name, "bell \xEF\xBF\xBD") << "as text, as it reads back";
    EXPECT_EQ(read.list.events[2].uid, "odd");
    EXPECT_FALSE(read.list.events[0].uid.empty()) << "made from what it is";
    EXPECT_EQ(read.list.events[1].name, "");
    const std::string written = FormatHolidays(read.list);
    // An event without a name may be written in any way but with an empty SUMMARY line, and the
    // loop below checks that its name still reads back empty.
    EXPECT_EQ(written.find("SUMMARY:\r\n"), std::string::npos);
    const ReadHolidays again = Read(written);
    ASSERT_EQ(again.list.events.size(), 3U);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(again.list.events[i].uid, read.list.events[i].uid);
        EXPECT_EQ(again.list.events[i].name, read.list.events[i].name);
    }
    // A second reading of the same event has to arrive at the same UID, so it cannot hold a random
    // part or the time. Otherwise each reading of a file without UIDs would take its events for
    // new ones.
    EXPECT_EQ(Read(Calendar("BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20260101\r\nSUMMARY:No UID\r\n"
                            "END:VEVENT\r\n"))
                  .list.events[0]
                  .uid,
        read.list.events[0].uid)
        << "the same event, the same UID";
}

// A file larger than any calendar is refused whole, not read in part.
TEST(HolidayFile, RefusesAFileOverTheSizeLimit)
{
    const std::string path = ::testing::TempDir() + "/huge.ics";
    {
        std::ofstream file(path, std::ios::binary);
        // The file starts as a calendar does, so it is the size that gets it refused and not its
        // first line.
        file << "BEGIN:VCALENDAR\r\n";
    }
    // One byte over 256 MiB, the smallest size that is too large. The detail in the failure is the
    // limit in MiB.
    std::filesystem::resize_file(path, (256U << 20) + 1); // sparse: no room taken
    const auto text = ReadHolidayText(path);
    std::filesystem::remove(path);
    EXPECT_EQ(FailureOf(text), (StoreError { StoreError::Kind::HolidayFileTooLarge, { "256" } }));
    // The file is gone by now. To ReadHolidayText a missing file is a failure, whereas Load of a
    // HolidayBook takes it as an empty list.
    EXPECT_EQ(FailureOf(ReadHolidayText(path)), StoreError { StoreError::Kind::Unreadable });
}

} // namespace
