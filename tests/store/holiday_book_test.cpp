// The holiday list as the program keeps it: every change in holidays.ics at once, a change that
// cannot be saved changes nothing, and a file that could not be read is never lost.
#include "holiday_book.h"
#include "store_failure.h"
#include "temporary_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The empty braces are the rule, the exceptions and the UID, so the event happens once and brings
// no UID of its own. Tests that need a span or a repeat set days or rule on the result.
HolidayEvent Day(const calendar::CivilDate& date, const std::string& name)
{
    return { date, name, {}, {}, {} };
}

// GoogleTest makes a new fixture object for each test, so each starts with a fresh folder in which
// holidays.ics does not exist yet.
class HolidayBookFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = NewTemporaryFolder("velmora-holidays");
        // With an empty folder File() would be plain holidays.ics in the working directory. A
        // fatal failure in SetUp keeps the test body from running at all.
        ASSERT_FALSE(m_folder.empty());
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    // The list's file, and where an unreadable one is kept.
    std::string File() const { return (m_folder / "holidays.ics").string(); }
    std::string OldFile() const { return File() + ".old"; }

    // Reads in binary so that CRLF line ends compare byte for byte. A file that cannot be opened
    // gives an empty string, so a missing file shows up as a failed comparison.
    static std::string Contents(const std::string& name)
    {
        std::ifstream file(name, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

private:
    std::filesystem::path m_folder;
};

TEST_F(HolidayBookFile, KeepsEveryChangeInTheFileAtOnce)
{
    HolidayBook book(File());
    // On success Load gives the events it passed over, not the holidays; those are in List().
    // Hence the check below that the result is empty.
    const auto loaded = book.Load();
    ASSERT_EQ(FailureOf(loaded), std::nullopt) << "no file is an empty list";
    EXPECT_TRUE(loaded->empty());
    EXPECT_EQ(FailureOf(book.Add(Day({ 2026, 12, 28 }, "Closed"))), std::nullopt);
    EXPECT_EQ(FailureOf(book.Add(Day({ 2026, 1, 1 }, "New Year"))), std::nullopt);
    EXPECT_EQ(FailureOf(book.SetLeaveOut(true)), std::nullopt);
    // Places count in the list sorted by date, not in the order of adding: New Year moved ahead of
    // Closed, so place 1 is 28 December.
    EXPECT_EQ(FailureOf(book.Remove(1)), std::nullopt);

    // A second book has nothing in memory from the first, so what it shows can only have come from
    // the file.
    HolidayBook again(File());
    ASSERT_EQ(FailureOf(again.Load()), std::nullopt);
    ASSERT_EQ(again.List().events.size(), 1U);
    EXPECT_EQ(again.List().events.front().name, "New Year") << "by date; the later one removed";
    EXPECT_TRUE(again.LeavesOut());
    EXPECT_EQ(again.Days().Days().size(), 1U);
}

// What the book keeps is what a new start reads back: an empty name, a name with blanks around.
TEST_F(HolidayBookFile, KeepsWhatItReadsBack)
{
    // Load is not called first: a book that has not read its file still takes changes and writes
    // them.
    HolidayBook book(File());
    ASSERT_EQ(FailureOf(book.Add(Day({ 2026, 12, 26 }, "  Boxing Day "))), std::nullopt);
    ASSERT_EQ(FailureOf(book.Add(Day({ 2026, 12, 31 }, ""))), std::nullopt);
    HolidayBook again(File());
    ASSERT_EQ(FailureOf(again.Load()), std::nullopt);
    ASSERT_EQ(again.List().events.size(), 2U);
    for (std::size_t i = 0; i < 2; ++i) {
        // Compared with what the first book holds in memory, not with the text given to Add. Were
        // a name trimmed or a UID made only while writing or reading, the two books would differ
        // here.
        EXPECT_EQ(again.List().events[i].name, book.List().events[i].name);
        EXPECT_EQ(again.List().events[i].uid, book.List().events[i].uid);
    }
    EXPECT_EQ(book.List().events[0].name, "Boxing Day");
}

TEST_F(HolidayBookFile, AChangeThatCannotBeSavedChangesNothing)
{
    HolidayBook book(File());
    ASSERT_EQ(FailureOf(book.Add(Day({ 2026, 1, 1 }, "New Year"))), std::nullopt);
    std::filesystem::remove(File());
    // A folder is refused for what it is and not for its permissions, so the change fails for root
    // as well, whom permission bits would not stop.
    std::filesystem::create_directory(File()); // a folder in the file's place
    const StoreError notAFile { StoreError::Kind::NotRegularFile };
    EXPECT_EQ(FailureOf(book.Add(Day({ 2026, 12, 25 }, "Christmas"))), notAFile);
    EXPECT_EQ(FailureOf(book.SetLeaveOut(true)), notAFile);
    // The list in memory must match the last state saved: still New Year alone, with the leave-out
    // choice unset, although two changes were asked for.
    EXPECT_EQ(book.List().events.size(), 1U);
    EXPECT_FALSE(book.LeavesOut());
}

TEST_F(HolidayBookFile, ImportsOnlyWhatIsNewAndRejectsABadFileWhole)
{
    HolidayBook book(File());
    const std::string calendar = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//t//t//EN\r\n"
                                 "BEGIN:VEVENT\r\nUID:a\r\nDTSTART;VALUE=DATE:20260101\r\n"
                                 "SUMMARY:A\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    const auto first = book.Import(calendar);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->eventsAdded, 1U);
    EXPECT_EQ(first->yearlyAdded, 0U);
    EXPECT_TRUE(book.IsHoliday({ 2026, 1, 1 }));
    EXPECT_FALSE(book.IsHoliday({ 2026, 1, 2 }));
    // The same text again is a success that adds nothing, since its event is in the list already.
    const auto second = book.Import(calendar);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->eventsAdded, 0U) << "merged";
    // The last 15 bytes are the line END:VCALENDAR with its CRLF (13 + 2). The event before it is
    // complete, yet the import is refused as a whole because the calendar around it never ends.
    const auto bad = book.Import(calendar.substr(0, calendar.size() - 15));
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.Error().kind, StoreError::Kind::NeverEnded);
    EXPECT_EQ(book.List().events.size(), 1U);
}

// A list that holds events it passes over (a meeting every week, written by another program)
// gives them, and the file is kept aside at the first change rather than written without them.
TEST_F(HolidayBookFile, AFileWithEventsPassedOverIsKeptAsideWhenTheListChanges)
{
    const std::string written = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n"
                                "BEGIN:VEVENT\r\nUID:a\r\nDTSTART;VALUE=DATE:20260105\r\n"
                                "RRULE:FREQ=WEEKLY\r\nSUMMARY:Stand-up\r\nEND:VEVENT\r\n"
                                "BEGIN:VEVENT\r\nUID:b\r\nDTSTART;VALUE=DATE:20260101\r\n"
                                "SUMMARY:New Year\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    {
        // The inner block closes the stream, and so flushes it, before the book reads the file.
        std::ofstream file(File(), std::ios::binary);
        file << written;
    }
    HolidayBook book(File());
    const auto loaded = book.Load();
    ASSERT_EQ(FailureOf(loaded), std::nullopt);
    ASSERT_EQ(loaded->size(), 1U);
    EXPECT_EQ(loaded->front().name, "Stand-up");
    EXPECT_EQ(loaded->front().reason, PassedOver::RepeatsOften);
    EXPECT_EQ(book.List().events.size(), 1U) << "the holiday it holds counts";
    // Loading alone moves nothing. It is this first change that puts the file aside as
    // holidays.ics.old and writes a new one in its place.
    ASSERT_EQ(FailureOf(book.Add(Day({ 2026, 12, 25 }, "Christmas"))), std::nullopt);
    EXPECT_EQ(Contents(OldFile()), written) << "kept whole";
    EXPECT_NE(Contents(File()).find("New Year"), std::string::npos);
}

// On a full disk a change fails and is not made, in the file or in the list: the next change,
// with room again, writes the list without it.
TEST_F(HolidayBookFile, AChangeTheDiskHasNoRoomForIsNotMade)
{
    // Mounting needs privileges, so elsewhere the test is reported as skipped and not as failed.
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to mount a small file system";
    const std::filesystem::path disk = std::filesystem::path(File()).parent_path() / "disk";
    std::filesystem::create_directory(disk);
    // A file system of 64 KiB is full after at most sixteen blocks of 4096 bytes, and filling it
    // leaves the machine's real disk alone.
    if (::mount("velmora-test", disk.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "cannot mount a file system here";
    const std::string file = (disk / "holidays.ics").string();
    HolidayBook book(file);
    ASSERT_EQ(FailureOf(book.Add(Day({ 2026, 1, 1 }, "New Year"))), std::nullopt);
    {
        std::ofstream filler(disk / "filler", std::ios::binary);
        const std::string block(4096, 'f');
        // Flushing after each block brings the full disk to light at once: the failed write sets
        // the stream's error state, and the test of the next write ends the loop.
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())))
            filler.flush();
    }
    // From here results are only stored until the file system is unmounted. A failing ASSERT
    // returns from the test at once, and TearDown cannot remove a folder that is still a mount
    // point.
    const auto full = book.Add(Day({ 2026, 12, 25 }, "Christmas"));
    std::filesystem::remove(disk / "filler");
    const auto roomAgain = book.Add(Day({ 2026, 5, 1 }, "May Day"));
    const std::string written = Contents(file);
    ::umount(disk.c_str());

    ASSERT_FALSE(full);
    // The detail is the system's own text for the error, so the user learns the cause and not just
    // that writing failed.
    EXPECT_EQ(full.Error(),
        (StoreError { StoreError::Kind::CannotWrite, { "No space left on device" } }));
    ASSERT_EQ(FailureOf(roomAgain), std::nullopt);
    EXPECT_FALSE(book.IsHoliday({ 2026, 12, 25 }));
    ASSERT_EQ(book.List().events.size(), 2U);
    // Sorted by date, May Day stands directly after New Year. A Christmas kept in memory from the
    // failed change would make the count 3 and would have been written along with May Day.
    EXPECT_EQ(book.List().events[1].name, "May Day");
    EXPECT_EQ(written.find("Christmas"), std::string::npos);
    EXPECT_NE(written.find("SUMMARY:May Day"), std::string::npos);
}

// A span of days once or every year, as the Holidays box adds them; what the list covers
// already; a holiday removed comes back as it was, with its UID.
TEST_F(HolidayBookFile, AddsSpansOnceOrEveryYearAndBringsBackWhatWasRemoved)
{
    HolidayBook book(File());
    HolidayEvent closure = Day({ 2026, 12, 24 }, "Christmas closure");
    // Three days from 24 December are the 24th, 25th and 26th, so the 27th is the first day
    // outside.
    closure.days = 3;
    HolidayEvent newYear = Day({ 2026, 1, 1 }, "New Year");
    newYear.rule = "FREQ=YEARLY";
    ASSERT_EQ(FailureOf(book.Add(closure)), std::nullopt);
    ASSERT_EQ(FailureOf(book.Add(newYear)), std::nullopt);
    EXPECT_TRUE(book.IsHoliday({ 2026, 12, 26 }));
    EXPECT_FALSE(book.IsHoliday({ 2026, 12, 27 }));
    EXPECT_TRUE(book.IsHoliday({ 9999, 1, 1 }));
    // Covers asks about days, not names: the 25th lies within the closure, so a differently named
    // holiday on it is covered. An event with one day outside the list, in whatever year, is not.
    EXPECT_TRUE(book.Covers(Day({ 2026, 12, 25 }, "Christmas")));
    HolidayEvent yearlyChristmas = Day({ 2026, 12, 25 }, "Christmas");
    yearlyChristmas.rule = "FREQ=YEARLY";
    EXPECT_FALSE(book.Covers(yearlyChristmas)) << "not in 2027";
    // Two days from 1 January, of which the yearly New Year in the list gives only the first.
    newYear.days = 2;
    EXPECT_FALSE(book.Covers(newYear)) << "2 January is no holiday";

    // A copy, not a reference: Remove takes the event out of the list this would refer to. The
    // yearly New Year is in front because 1 January comes before 24 December.
    const HolidayEvent removed = book.List().events.front();
    ASSERT_EQ(FailureOf(book.Remove(0)), std::nullopt);
    // The year after is asked for because only the yearly rule gives it, so this shows the whole
    // rule gone, and the last check shows it back.
    EXPECT_FALSE(book.IsHoliday({ 2027, 1, 1 }));
    ASSERT_EQ(FailureOf(book.Add(removed)), std::nullopt);
    HolidayBook again(File());
    ASSERT_EQ(FailureOf(again.Load()), std::nullopt);
    ASSERT_EQ(again.List().events.size(), 2U);
    EXPECT_EQ(again.List().events.front().uid, removed.uid);
    EXPECT_EQ(again.List().events.back().days, 3);
    EXPECT_TRUE(again.IsHoliday({ 2027, 1, 1 }));
}

// An import counts the events that come back year after year, however their rule is written.
TEST_F(HolidayBookFile, CountsWhatAnImportAddsEveryYear)
{
    HolidayBook book(File());
    // Gives an event on 1 March 2026 whose UID is also its name. An empty rule leaves the RRULE
    // line out, which makes the event happen once.
    const auto event = [](const std::string& uid, const std::string& rule) {
        return "BEGIN:VEVENT\r\nUID:" + uid + "\r\nDTSTART;VALUE=DATE:20260301\r\n"
            + (rule.empty() ? "" : "RRULE:" + rule + "\r\n") + "SUMMARY:" + uid
            + "\r\nEND:VEVENT\r\n";
    };
    const auto imported = book.Import("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n"
        + event("yearly", "FREQ=YEARLY") + event("monthly by twelve", "FREQ=MONTHLY;INTERVAL=12")
        + event("three days", "FREQ=DAILY;COUNT=3") + event("once", "") + "END:VCALENDAR\r\n");
    ASSERT_TRUE(imported);
    EXPECT_EQ(imported->eventsAdded, 4U);
    // Every twelve months is every year, so it counts beside FREQ=YEARLY. Three days in a row end
    // in 2026, and the event without a rule happens once.
    EXPECT_EQ(imported->yearlyAdded, 2U);
}

TEST_F(HolidayBookFile, AnUnreadableFileIsKeptAsideWhenTheListChanges)
{
    {
        std::ofstream broken(File());
        broken << "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\n";
    }
    HolidayBook book(File());
    // The details are the line where the text ran out, 2, and the innermost component still open
    // there.
    EXPECT_EQ(
        FailureOf(book.Load()), (StoreError { StoreError::Kind::NeverEnded, { "2", "VEVENT" } }));
    EXPECT_EQ(Contents(File()), "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\n") << "untouched";
    ASSERT_EQ(FailureOf(book.Add(Day({ 2026, 1, 1 }, "New Year"))), std::nullopt);
    EXPECT_EQ(Contents(OldFile()), "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\n");
    EXPECT_NE(Contents(File()).find("New Year"), std::string::npos);
    ASSERT_EQ(FailureOf(book.Add(Day({ 2026, 12, 25 }, "Christmas"))), std::nullopt);
    EXPECT_EQ(Contents(OldFile()), "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\n")
        << "kept once, not replaced by the next change";
}

// Two windows on one file: each change is made to the file as the other left it, so that none
// undoes another's; each sees when the other has changed the file, and reads it again.
TEST_F(HolidayBookFile, TwoBooksOnOneFileKeepEachOthersChanges)
{
    HolidayBook a(File());
    HolidayBook b(File());
    ASSERT_EQ(FailureOf(a.Load()), std::nullopt);
    ASSERT_EQ(FailureOf(b.Load()), std::nullopt);
    EXPECT_FALSE(b.FileChanged());
    ASSERT_EQ(FailureOf(a.Add(Day({ 2026, 1, 1 }, "New Year"))), std::nullopt);
    EXPECT_TRUE(b.FileChanged()) << "made by the other";
    EXPECT_FALSE(a.FileChanged()) << "its own change";
    // b has not loaded a's New Year, yet ends with both days: a change first takes in the file as
    // it is now and is then applied to that.
    ASSERT_EQ(FailureOf(b.Add(Day({ 2026, 12, 25 }, "Christmas"))), std::nullopt);
    EXPECT_EQ(b.List().events.size(), 2U) << "the list as the file now holds it";
    ASSERT_EQ(FailureOf(a.SetLeaveOut(true)), std::nullopt);
    ASSERT_EQ(FailureOf(a.Add(Day({ 2026, 5, 1 }, "May Day"))), std::nullopt);

    // b still shows New Year and Christmas: its second place is Christmas, wherever it is now.
    ASSERT_EQ(b.List().events.size(), 2U);
    // The file now holds New Year, May Day and Christmas, so place 1 taken in the file would be
    // May Day. The place has to be understood in the list b shows, and the event it names then
    // found in the file.
    ASSERT_EQ(FailureOf(b.Remove(1)), std::nullopt);
    // a still shows three events, with Christmas at place 2. Removing what is already gone
    // succeeds, as the result is the one asked for.
    ASSERT_EQ(FailureOf(a.Remove(2)), std::nullopt) << "Christmas, removed already by b";

    HolidayBook again(File());
    ASSERT_EQ(FailureOf(again.Load()), std::nullopt);
    std::vector<std::string> names;
    for (const HolidayEvent& event : again.List().events)
        names.push_back(event.name);
    EXPECT_EQ(names, (std::vector<std::string> { "New Year", "May Day" }));
    EXPECT_TRUE(again.LeavesOut()) << "a's choice, kept through b's change";
    EXPECT_FALSE(b.FileChanged()) << "nothing written for what was removed already";
    // b never called Load after a added May Day; it came in when b removed Christmas.
    EXPECT_TRUE(b.IsHoliday({ 2026, 5, 1 })) << "read with its own change";
    ASSERT_EQ(FailureOf(a.Add(Day({ 2026, 10, 3 }, "Unity Day"))), std::nullopt);
    EXPECT_TRUE(b.FileChanged());
    ASSERT_EQ(FailureOf(b.Load()), std::nullopt);
    EXPECT_FALSE(b.FileChanged());
    EXPECT_TRUE(b.IsHoliday({ 2026, 10, 3 }));
}

// Programs that change the file at the same moment take turns: none loses another's days.
TEST_F(HolidayBookFile, ProgramsChangingTheFileAtOnceTakeTurns)
{
    constexpr int kPrograms = 3;
    // Each program takes its own month, days 1 to 15, so no two add the same day. All 3 × 15 = 45
    // must be there at the end; one program writing over another's change would leave fewer.
    constexpr int kDaysEach = 15;
    std::vector<pid_t> programs;
    for (int program = 0; program < kPrograms; ++program) {
        const pid_t child = ::fork();
        // The child reports only through its exit status, since a failed expectation recorded in
        // its copy of the test would not reach the parent. It leaves by _exit, so it never returns
        // into GoogleTest, whose TearDown would delete the folder the others are using.
        if (child == 0) {
            HolidayBook book(File());
            bool saved = static_cast<bool>(book.Load());
            for (int day = 1; day <= kDaysEach && saved; ++day)
                saved = static_cast<bool>(book.Add(Day({ 2026, program + 1, day }, "Day")));
            ::_exit(saved ? 0 : 1);
        }
        ASSERT_GT(child, 0);
        programs.push_back(child);
    }
    for (const pid_t child : programs) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // The exit status means something only when the child ended by itself, so WIFEXITED is
        // asked first; a child ended by a signal fails too.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    HolidayBook book(File());
    ASSERT_EQ(FailureOf(book.Load()), std::nullopt);
    EXPECT_EQ(book.List().events.size(), static_cast<std::size_t>(kPrograms * kDaysEach));
}

} // namespace
