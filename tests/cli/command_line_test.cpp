// The command line's own answers: results, help, and a message and exit status for each way a
// command line or its input can be wrong.
#include "command_line.h"
#include "exit_status.h"
#include "ole_date_time.h"
#include "options.h"
#include "run_program.h"
#include "version.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// What one run of the command leaves behind. The two outputs are kept apart so that a test can
// tell a result from a message.
struct Answer
{
    int code;
    std::string out;
    std::string err;
};

// Takes over the file: it is closed here and must not be used again. The command has left the
// position at the end of what it wrote, so reading has to go back to the start first.
std::string ReadAll(std::FILE* file)
{
    std::rewind(file);
    std::string text;
    char chunk[256];
    // fread gives 0 at the end of the file, which ends the loop; a short last chunk is appended by
    // its own length, so zero bytes and missing line ends survive.
    while (const std::size_t length = std::fread(chunk, 1, sizeof chunk, file))
        text.append(chunk, length);
    std::fclose(file);
    return text;
}

using Words = std::vector<std::string>;

// Labels a case in SCOPED_TRACE with the words it ran, so that a failure in a table names its row.
std::string Joined(const Words& words)
{
    std::string text;
    for (const std::string& word : words)
        text += (text.empty() ? "" : " ") + word;
    return text;
}

// Takes the first list by value and extends that copy, so the tables of cases can share a command
// and add options to it without changing it.
Words operator+(Words first, const Words& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The command run with the input given on its standard input.
Answer Command(const Words& words, const std::string& input = {})
{
    // The command works on C streams, so temporary files stand in for the three standard ones. The
    // input is rewound after writing, or the command would start at its end and see no lines.
    std::FILE* in = std::tmpfile();
    std::fwrite(input.data(), 1, input.size(), in);
    std::rewind(in);
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    // The program's own name comes first, as it does in the arguments of main, and the test's
    // words follow.
    std::vector<std::string> arguments = { "velmora" };
    arguments.insert(arguments.end(), words.begin(), words.end());
    const int code = RunCommand(arguments, in, out, err);
    std::fclose(in);
    // The members of a braced list are set from left to right. Each ReadAll also closes its file,
    // so none is left open after a run.
    return { code, ReadAll(out), ReadAll(err) };
}

// Splits at line feeds and keeps empty lines, which stand for refused or empty input in the tests
// below. Text after the last line feed is dropped, so a count of lines also checks that the last
// line was ended: "a\n\nb" gives "a" and "".
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// The start of the usage text, which both the help and the refusal of a malformed command line are
// compared with.
const std::string kUsageStart = "Usage:\n  velmora diff FROM TO";

// The 360 days from Tuesday 15 March 2005 to Friday 10 March 2006 hold 51 whole weeks and three
// weekdays, so 51 * 5 + 3 = 258. Eleven months back from the end is 10 April 2005, and the 26 days
// from the start to there hold seven weekend days, which leaves the 19. The days of the year are
// 31 + 28 + 15 = 74 and 31 + 28 + 10 = 69.
TEST(CommandLine, PrintsTheDifferenceAsTextAndAsJson)
{
    const Answer text = Command({ "diff", "2005-03-15", "2006-03-10", "--skip", "sat,sun" });
    EXPECT_EQ(text.code, kDone);
    EXPECT_EQ(text.out,
        "In Days: 258\nIn Weeks: 51 3\nIn Months: 11 19\nIn Years: 0 11 19\nDay of Year: 74 69\n");
    EXPECT_EQ(text.err, "");
    // Asks for the same result with one weekday written in full and the other in capitals, so the
    // numbers must match those of the text.
    const Answer json
        = Command({ "diff", "2005-03-15", "2006-03-10", "--json", "--skip", "Saturday,SUN" });
    EXPECT_EQ(json.out,
        "{\"from\": \"2005-03-15\", \"to\": \"2006-03-10\", \"days\": 258, \"weeks\": [51, 3], "
        "\"months\": [11, 19], \"years\": [0, 11, 19], \"dayOfYear\": [74, 69]}\n");
}

TEST(CommandLine, StepsBothWaysAndTakesToday)
{
    // Ten kept days from Tuesday 15 March pass two weekends and end on the 29th. A month on from
    // 31 January stops at the last day of February, not in March.
    EXPECT_EQ(Command({ "step", "2005-03-15", "-2w" }).out, "2005-03-01\n");
    EXPECT_EQ(Command({ "step", "2005-03-15", "+10", "--skip", "sat,sun" }).out, "2005-03-29\n");
    EXPECT_EQ(Command({ "step", "2005-01-31", "1m" }).out, "2005-02-28\n");
    // The clock is fixed so that "today" is the same on every run. It is shared by the whole
    // process, so the previous one is kept and put back at the end; the checks between use EXPECT,
    // which carries on after a failure and so still reaches that line.
    const COleDateTime::Clock previous
        = COleDateTime::SetClock([] { return COleDateTime(2006, 3, 1, 10, 30, 0); });
    EXPECT_EQ(Command({ "step", "today", "+1y" }).out, "2007-03-01\n");
    // Eleven characters take in the line feed, so 1 cannot pass for the start of 10.
    EXPECT_EQ(Command({ "diff", "TODAY", "2006-03-02" }).out.substr(0, 11), "In Days: 1\n");
    COleDateTime::SetClock(previous);
}

// Every way of writing a day names the same day; the order of day and month comes from a format
// only, never from a guess.
TEST(CommandLine, ReadsDatesAsPeopleWriteThem)
{
    // With the clock on 16 December 2026, yesterday and tomorrow are the 15th and 17th, the two
    // days that the cases below write out.
    const COleDateTime::Clock previous
        = COleDateTime::SetClock([] { return COleDateTime(2026, 12, 16, 15, 30, 0); });
    // The answer for the plain ISO dates is the measure; each other spelling has to print exactly
    // the same.
    const std::string expected = Command({ "diff", "2026-12-15", "2026-12-17" }).out;
    // The format is given as a word of its own, joined to -i, or after an equals sign. An ISO date
    // is still read beside a format, as the American row shows, and a second -i adds a format for
    // the other date. Names of months match in any case, and %% stands for a percent sign in the
    // text.
    const Words cases[] = {
        { "yesterday", "tomorrow" },
        { "Yesterday", "TOMORROW" },
        { "20261215", "2026/12/17" },
        { "2026-12-15", "2026-12-17" },
        { "-i", "%d.%m.%Y", "15.12.2026", "17.12.2026" },
        { "-i%d.%m.%Y", "15.12.2026", "17.12.2026" },
        { "--input-format=%d.%m.%Y", "15.12.2026", "17.12.2026" },
        { "-i", "%m/%d/%Y", "12/15/2026", "2026-12-17" },
        { "-i", "%d %b %Y", "15 Dec 2026", "-i", "%B %d, %Y", "december 17, 2026" },
        { "-i", "%Y%%%m%%%d", "2026%12%15", "tomorrow" },
    };
    for (const Words& dates : cases) {
        SCOPED_TRACE(Joined(dates));
        const Answer answer = Command(Words { "diff" } + dates);
        EXPECT_EQ(answer.code, kDone) << answer.err;
        EXPECT_EQ(answer.out, expected);
    }
    // 2025 has no 29 February, so a step of a year ends on the 28th. A date typed in that does not
    // exist is refused instead, as the next check shows.
    EXPECT_EQ(Command({ "step", "20240229", "1y" }).out, "2025-02-28\n");
    EXPECT_EQ(Command({ "diff", "20230229", "today" }).code, kUnusableInput) << "no such day";
    COleDateTime::SetClock(previous);
}

// A step of several units takes years, then months, then weeks, then days, whatever order
// they are written in, each as a step of its own would.
TEST(CommandLine, StepsByMixedUnitsInTurn)
{
    // Cuts off the line end by taking the ten characters of an ISO date, so that one answer can be
    // the start of the next step.
    const auto step = [](const std::string& date, const std::string& by) {
        const Answer answer = Command({ "step", date, by });
        EXPECT_EQ(answer.code, kDone) << answer.err;
        return answer.out.substr(0, 10);
    };
    // One step of several units, and the single steps that must lead to the same day when taken
    // one after the other.
    struct Case
    {
        const char* date;
        std::string mixed;
        Words inTurn;
    };
    // The third row shows that the order matters: 29 February 2024 goes back a year to 28 February
    // 2023 and then a month to 28 January, while the month first would end on 29 January. It also
    // shows that one sign in front holds for all the units after it.
    const Case cases[] = {
        { "2026-01-31", "+1y2m3d", { "1y", "2m", "3d" } },
        { "2026-01-31", "3d1y2m", { "1y", "2m", "3d" } },
        { "2024-02-29", "-1y1m", { "-1y", "-1m" } },
        { "2026-12-16", "+2w3d", { "2w", "3d" } },
        { "2026-03-31", "1M1D", { "1m", "1d" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mixed);
        std::string expected = c.date;
        // Each answer becomes the date of the next step, so the expected day comes from the
        // command's own single steps.
        for (const std::string& part : c.inTurn)
            expected = step(expected, part);
        EXPECT_EQ(step(c.date, c.mixed), expected);
    }
    // A fixed day as well, since the loop compares the command with itself: 31 January 2027, then
    // 31 March, then 3 April.
    EXPECT_EQ(step("2026-01-31", "+1y2m3d"), "2027-04-03");
    // 18 December 2026 is a Friday. The week leads to Friday the 25th, and the one day after it
    // passes Saturday and Sunday to reach Monday the 28th.
    const Answer skipping = Command({ "step", "2026-12-18", "1w1d", "--skip", "sat,sun" });
    EXPECT_EQ(skipping.out, "2026-12-28\n") << "a week on, then the next kept day";
}

// A date "-" reads a date a line: each line gives the line that the same dates give alone, in
// twelve tab-separated fields or the same JSON object.
TEST(CommandLine, ReadsWholeFilesOfDates)
{
    const std::string company = VELMORA_TEST_DATA "/company_calendar.ics";
    // Each set of options runs over all the pairs of dates, from no options to weekdays, a file
    // and a place's holidays, so that a stream is shown to treat them as a single run does.
    const Words options[] = { {}, { "--skip", "sat,sun" },
        { "--skip", "sun", "--holidays", company, "--include-end" },
        { "--skip", "weekend", "--holidays-of", "DE-BY" } };
    // Both ends of the range and a leap day are among these. The two loops make 25 pairs, which
    // include equal dates and pairs whose second date comes before the first.
    const char* dates[] = { "1752-01-01", "2005-03-15", "2006-03-10", "2024-02-29", "9999-12-31" };
    for (const Words& option : options) {
        SCOPED_TRACE(Joined(option));
        std::string input;
        std::vector<std::string> expected;
        for (const char* from : dates) {
            for (const char* to : dates) {
                input += std::string(from) + "\t" + to + "\n";
                // A run with this pair alone gives the expected line. Its line feed is cut off
                // because Lines leaves them out too.
                const std::string json = Command(Words { "diff", from, to, "--json" } + option).out;
                expected.push_back(json.substr(0, json.size() - 1));
            }
        }
        const Answer stream = Command(Words { "diff", "-", "-", "--json" } + option, input);
        EXPECT_EQ(stream.code, kDone) << stream.err;
        EXPECT_EQ(Lines(stream.out), expected);
    }

    // One date may stay fixed on the command line while the other is read. The input ends in a
    // carriage return and line feed, and neither may reach the fields: two dates, the days, two
    // numbers each for weeks and months, three for years and two for the days of the year make
    // twelve.
    const Answer fields
        = Command({ "diff", "2005-03-15", "-", "--skip", "sat,sun" }, "2006-03-10\r\n");
    EXPECT_EQ(fields.out, "2005-03-15\t2006-03-10\t258\t51\t3\t11\t19\t0\t11\t19\t74\t69\n");
    // A comma or a run of blanks parts two dates as a tab does, so both lines must give the same
    // answer.
    const Answer separators
        = Command({ "diff", "-", "-" }, "2026-01-01,2026-01-31\n2026-01-01  2026-01-31\n");
    EXPECT_EQ(Lines(separators.out).size(), 2U);
    EXPECT_EQ(Lines(separators.out)[0], Lines(separators.out)[1]);
    EXPECT_EQ(Lines(separators.out)[0].substr(0, 24), "2026-01-01\t2026-01-31\t30");

    // The second line is in the compact form and is a leap day: 28 February 2025, then 28 April,
    // then 1 May.
    const Answer steps = Command({ "step", "-", "+1y2m3d", "--json" }, "2026-01-31\n20240229\n");
    EXPECT_EQ(steps.out, "{\"date\": \"2027-04-03\"}\n{\"date\": \"2025-05-01\"}\n")
        << "29 February a year on is 28 February";
    EXPECT_EQ(Command({ "diff", "-", "today" }, "").out, "") << "no lines, no output";
    EXPECT_EQ(Command({ "diff", "-", "today" }, "").code, kDone);
}

// Lines across the blocks the input is read in; one far longer than a line may be, refused in a
// short message; a byte-order mark at the start; the last line without its end.
TEST(CommandLine, ReadsLongInputsInBoundedSteps)
{
    // The three bytes are the UTF-8 byte-order mark; they belong to no date and must not spoil the
    // first line.
    std::string many = "\xEF\xBB\xBF";
    // Twenty thousand lines of 11 bytes make 220000 bytes, so that lines fall across the ends of
    // blocks.
    for (int i = 0; i < 20000; ++i)
        many += "2026-12-16\n";
    // A line of 1048576 digits follows, far beyond the limit, and then a good date without a line
    // end. Reading has to find its place again after the long line to answer the last one.
    many += std::string(1 << 20, '9') + "\n2026-12-17";
    const Answer answer = Command({ "step", "-", "1" }, many);
    const std::vector<std::string> stepped = Lines(answer.out);
    // ASSERT stops the test here on a wrong count, because the checks below index up to 20001.
    ASSERT_EQ(stepped.size(), 20002U);
    EXPECT_EQ(stepped[0], "2026-12-17") << "after the byte-order mark";
    EXPECT_EQ(stepped[19999], "2026-12-17");
    EXPECT_EQ(stepped[20000], "") << "the long line";
    EXPECT_EQ(stepped[20001], "2026-12-18");
    EXPECT_EQ(answer.code, kUnusableInput);
    // The message gives the number of the line and the limit, and quotes nothing of the megabyte.
    // Line numbers count from 1, so it is one more than the index of the empty answer above.
    EXPECT_EQ(answer.err, "velmora: line 20001: longer than 4096 bytes\n");

    // With the x the first line is exactly 4096 bytes, the longest that is read. The second is
    // blanks alone, so it counts as empty: both give an empty line of output, but just the first
    // gives a message.
    const std::string longest(4095, ' ');
    const Answer fits = Command({ "step", "-", "1" }, longest + "x\n" + longest + "\n");
    EXPECT_EQ(fits.out, "\n\n");
    EXPECT_EQ(fits.err, "velmora: line 1: not a date (YYYY-MM-DD): x\n")
        << "a line of 4096 bytes is read, and its blanks around the date left out";
}

// A bad line is named on the error output and leaves an empty line; an empty line leaves one and
// is no error; the others go on, and the exit status says the worst that happened.
TEST(CommandLine, GoesOnPastBadLines)
{
    // Seven lines go in: a date, a word, an empty line, a day that does not exist, a date, a line
    // of blanks and a word of 300 letters. Seven have to come out, so that a reader can match
    // answers to input by their place.
    const Answer diff = Command({ "diff", "2026-01-01", "-" },
        "2026-01-02\nnever\n\n2026-02-30\n2026-01-03\n \r\n" + std::string(300, 'x') + "\n");
    EXPECT_EQ(diff.code, kUnusableInput);
    const std::vector<std::string> lines = Lines(diff.out);
    ASSERT_EQ(lines.size(), 7U);
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "");
    // The tab after the 2 is part of the comparison, so a longer number does not pass.
    EXPECT_EQ(lines[4].substr(0, 24), "2026-01-01\t2026-01-03\t2\t");
    EXPECT_EQ(lines[5], "");
    EXPECT_EQ(diff.err,
        "velmora: line 2: not a date (YYYY-MM-DD): never\n"
        "velmora: line 4: no such day: 2026-02-30\n"
        "velmora: line 7: not a date (YYYY-MM-DD): "
            + std::string(40, 'x') + "…\n")
        << "a long line quoted in part";

    // The first line is a good date whose step leaves the range. The last is refused as a date,
    // although the day after it, 1 January 1752, would lie in the range.
    const Answer range = Command({ "step", "-", "1" }, "9999-12-31\n2026-12-16\n1751-12-31\n");
    EXPECT_EQ(range.code, kOutOfRange);
    EXPECT_EQ(range.out, "\n2026-12-17\n\n");
    EXPECT_EQ(range.err,
        "velmora: line 1: The date is not within 1752 and 9999.\n"
        "velmora: line 3: The date is not within 1752 and 9999.\n");
    // The first line is out of range and the second is no date; the status of the second wins.
    EXPECT_EQ(Command({ "step", "-", "1" }, "10000-01-01\nx\n").code, kUnusableInput)
        << "the worst of both";
    EXPECT_EQ(Command({ "step", "-", "1" }, "\n\n").code, kDone);
}

TEST(CommandLine, LeavesOutTheHolidaysOfAFile)
{
    // Wednesday 23 December 2026 to Monday 4 January 2027: eight working days, of which the
    // company closes on Monday 28 and Tuesday 29.
    const std::string company = VELMORA_TEST_DATA "/company_calendar.ics";
    // Twelve characters reach into the next line, so the number is compared to its last digit
    // while the rest of the answer is left out.
    EXPECT_EQ(
        Command({ "diff", "2026-12-23", "2027-01-04", "--skip", "sat,sun" }).out.substr(0, 12),
        "In Days: 8\nI");
    EXPECT_EQ(
        Command({ "diff", "2026-12-23", "2027-01-04", "--skip", "sat,sun", "--holidays", company })
            .out.substr(0, 12),
        "In Days: 6\nI");
    // From Friday 25 December the step passes the weekend and the company's Monday and Tuesday,
    // and lands on Wednesday the 30th.
    EXPECT_EQ(
        Command({ "step", "2026-12-25", "+1", "--skip", "sat,sun", "--holidays", company }).out,
        "2026-12-30\n");
}

// --holidays-of leaves a place's public holidays out, with the files of --holidays; --skip
// weekend is the place's own weekend, Saturday and Sunday without one. Over Christmas 2026 Bavaria
// rests on Friday 25 December and Friday 1 January, Israel on Fridays and Saturdays, California
// on Thanksgiving and the day after.
TEST(CommandLine, LeavesOutThePublicHolidaysOfAPlace)
{
    const std::string company = VELMORA_TEST_DATA "/company_calendar.ics";
    // The company's file holds a weekly event without an end, which is not taken as a holiday. The
    // notice counts such events and names this one, and it appears whenever the file is used,
    // without changing the exit status.
    const std::string passedOver = "velmora: " + company
        + ": Passed over, repeating without end more often than yearly: 1 (event 5 (Weekly "
          "stand-up))\n";
    struct Case
    {
        const char* name;
        Words words;
        std::string out;
        // Empty unless a case sets it, so a case that expects no message fails when one is
        // printed.
        std::string err = {};
    };
    // From Monday 21 December to 4 January there are ten weekdays; Bavaria loses two Fridays and
    // keeps eight, since 26 December is a Saturday already. Israel also comes to ten but by other
    // days: four from Monday to Thursday, five from Sunday the 27th and Sunday 3 January. The step
    // in California passes Thursday and Friday as holidays, then the weekend. The last two rows
    // leave the years the data covers: the days still count, and a notice says that holidays were
    // not taken into account.
    const Case cases[] = {
        { "Bavaria's days counted out",
            { "diff", "2026-12-21", "2027-01-04", "--skip", "weekend", "--holidays-of", "de-BY" },
            "In Days: 8\n" },
        { "Israel's weekend",
            { "diff", "2026-12-21", "2027-01-04", "--skip", "weekend", "--holidays-of", "IL" },
            "In Days: 10\n" },
        { "Saturday and Sunday alone", { "diff", "2026-12-21", "2027-01-04", "--skip", "weekend" },
            "In Days: 10\n" },
        { "stepped over Christmas in Bavaria",
            { "step", "2026-12-24", "+1", "--skip", "weekend", "--holidays-of", "DE-BY" },
            "2026-12-28\n" },
        { "stepped to an Israeli Sunday",
            { "step", "2026-12-24", "+1", "--skip", "weekend", "--holidays-of", "IL" },
            "2026-12-27\n" },
        { "stepped over Thanksgiving in California",
            { "step", "2026-11-25", "+1", "--skip", "weekend", "--holidays-of", "US-CA" },
            "2026-11-30\n" },
        { "with a company's file",
            { "step", "2026-12-24", "+1", "--skip", "weekend", "--holidays-of", "DE-BY",
                "--holidays", company },
            "2026-12-30\n", passedOver },
        { "a count past the years known",
            { "diff", "1800-01-01", "1800-02-01", "--holidays-of", "DE" }, "In Days: 31\n",
            "velmora: DE: the public holidays are known for 1900 to 2100 only; the days outside "
            "those years are counted without them\n" },
        { "a step past them", { "step", "2100-12-31", "1", "--holidays-of", "DE" }, "2101-01-01\n",
            "velmora: DE: the public holidays are known for 1900 to 2100 only; the days outside "
            "those years are counted without them\n" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Answer answer = Command(c.words);
        EXPECT_EQ(answer.code, kDone) << answer.err;
        // The first line with its line feed is compared, which is the count of days for diff and
        // the whole answer for step.
        EXPECT_EQ(answer.out.substr(0, answer.out.find('\n') + 1), c.out);
        EXPECT_EQ(answer.err, c.err);
    }
}

// A place's holidays of a year, as the official calendar has them (Bavaria's 2027, Easter on
// 28 March), tab-separated or as JSON; the places with their codes.
TEST(CommandLine, ListsPublicHolidaysAndPlaces)
{
    // The place is given in small letters here and in capitals below; both have to find the same
    // one.
    const Answer bavaria = Command({ "holidays", "de-by", "2027" });
    EXPECT_EQ(bavaria.code, kDone) << bavaria.err;
    const std::vector<std::string> days = Lines(bavaria.out);
    std::vector<std::string> dates;
    // Cuts each line at its tab, so that the dates are compared apart from the names.
    for (const std::string& day : days)
        dates.push_back(day.substr(0, day.find('\t')));
    // Five of these move with Easter: Good Friday two days before 28 March, Easter Monday the day
    // after, and 6, 17 and 27 May, which are 39, 50 and 60 days after it. The rest are fixed
    // dates, and they are listed even on a weekend, as 3 October 2027 is.
    EXPECT_EQ(dates,
        (std::vector<std::string> { "2027-01-01", "2027-01-06", "2027-03-26", "2027-03-29",
            "2027-05-01", "2027-05-06", "2027-05-17", "2027-05-27", "2027-10-03", "2027-11-01",
            "2027-12-25", "2027-12-26" }));
    // Guards the index of the next check.
    ASSERT_EQ(days.size(), 12U);
    EXPECT_EQ(days[2], "2027-03-26\tGood Friday");
    EXPECT_EQ(Lines(Command({ "holidays", "DE-BY", "2027", "--json" }).out)[2],
        "{\"date\": \"2027-03-26\", \"name\": \"Good Friday\"}");

    const Answer places = Command({ "holidays", "--list" });
    EXPECT_EQ(places.code, kDone);
    const std::vector<std::string> listed = Lines(places.out);
    // Whole lines are looked for, so the code, the tab and the name all have to match. The list
    // holds countries and the regions within them.
    for (const char* place : { "DE\tGermany", "DE-BY\tBayern", "IL\tIsrael", "US-CA\tCalifornia" })
        EXPECT_NE(std::find(listed.begin(), listed.end(), place), listed.end()) << place;
    EXPECT_GT(listed.size(), 200U) << "every country";
    // The option stands before the command here, and each place becomes an object on a line of its
    // own.
    const std::vector<std::string> json = Lines(Command({ "--json", "holidays", "--list" }).out);
    EXPECT_NE(std::find(json.begin(), json.end(), "{\"code\": \"DE-BY\", \"name\": \"Bayern\"}"),
        json.end());

    // A year that is a valid year but lies outside the data is no error: the status is the same as
    // for success, the output is empty, and the message says why.
    const Answer outside = Command({ "holidays", "DE", "2200" });
    EXPECT_EQ(outside.code, kDone);
    EXPECT_EQ(outside.out, "");
    EXPECT_EQ(outside.err, "velmora: DE: the public holidays are known for 1900 to 2100 only\n");
}

// The names of the places and their days in the user's language where the data has them.
TEST(CommandLine, NamesPublicHolidaysInTheUsersLanguage)
{
    const std::string folder = ::testing::TempDir();
    ::setenv("LANGUAGE", "de", 1);
    // Runs the built program as a process instead of calling RunCommand, and relies on that
    // process seeing LANGUAGE from the environment. The variable is set just around the two runs,
    // so that later tests get their English names.
    const testing_program::Ran german
        = testing_program::RunProgram(VELMORA_PROGRAM, { "holidays", "DE-BY", "2027" }, folder);
    const testing_program::Ran places
        = testing_program::RunProgram(VELMORA_PROGRAM, { "holidays", "--list" }, folder);
    ::unsetenv("LANGUAGE");
    EXPECT_TRUE(german.Exited(kDone)) << german.err;
    // The third line is Good Friday, as in the English list above. at() throws when there are
    // fewer lines, which fails the test instead of reading past the end.
    EXPECT_EQ(Lines(german.out).at(2), "2027-03-26\tKarfreitag");
    // The line feeds on both sides make this a whole line, not a part of a longer name.
    EXPECT_NE(
        places.out.find("\nDE-BY-KATH\tÜberwiegend katholische Gemeinden\n"), std::string::npos);
}

// Every --holidays file is left out, and what a file passes over is said on the error output, a
// line for each kind, the rest counted as the window counts it.
TEST(CommandLine, TakesEveryHolidayFileAndSaysWhatItPassesOver)
{
    // Monday 21 to Thursday 31 December 2026: eight working days; the nation rests on Friday 25,
    // the company on Monday 28 and Tuesday 29, and its weekly stand-up is no holiday.
    const std::string company = VELMORA_TEST_DATA "/company_calendar.ics";
    const std::string national = VELMORA_TEST_DATA "/national_holidays.ics";
    // The exact notice for one use of the company's file, so that two uses can be expected as the
    // same text twice.
    const std::string standUp = "velmora: " + company
        + ": Passed over, repeating without end more often than yearly: 1 (event 5 (Weekly "
          "stand-up))\n";
    // The holiday options added to one fixed command, with the first line of output and the whole
    // of the error output they should lead to.
    struct Case
    {
        const char* name;
        Words files;
        std::string days;
        std::string err;
    };
    // Each file takes its own days from the eight: the nation's one, the company's two, both
    // together three, in either order. The same file given twice takes its days out once, for a
    // day is either left out or not, but its notice is printed for each time it is read.
    const Case cases[] = {
        { "none", {}, "In Days: 8\n", "" },
        { "the nation's", { "--holidays", national }, "In Days: 7\n", "" },
        { "the company's", { "--holidays", company }, "In Days: 6\n", standUp },
        { "both", { "--holidays", company, "--holidays", national }, "In Days: 5\n", standUp },
        { "both, the other way", { "--holidays=" + national, "--holidays", company },
            "In Days: 5\n", standUp },
        { "one twice", { "--holidays", company, "--holidays", company }, "In Days: 6\n",
            standUp + standUp },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Answer answer
            = Command(Words { "diff", "2026-12-21", "2026-12-31", "--skip", "sat,sun" } + c.files);
        EXPECT_EQ(answer.code, kDone);
        EXPECT_EQ(answer.out.substr(0, answer.out.find('\n') + 1), c.days);
        EXPECT_EQ(answer.err, c.err);
    }
    // No weekdays are skipped here: from Sunday the 27th the step passes the two closed days alone
    // and reaches the 30th.
    const Answer stream = Command({ "step", "-", "+1", "--holidays", company }, "2026-12-27\n");
    EXPECT_EQ(stream.out, "2026-12-30\n");
    EXPECT_EQ(stream.err, standUp) << "said once, before the lines";
}

// A holidays file whose name is no UTF-8 is read by the bytes given.
TEST(CommandLine, ReadsAHolidaysFileByTheBytesOfItsName)
{
    // The bytes ff and fe occur in no UTF-8 text, so a name that was converted on the way would no
    // longer open this file.
    const std::string path = ::testing::TempDir() + "/holidays-\xff\xfe.ics";
    std::filesystem::copy_file(VELMORA_TEST_DATA "/company_calendar.ics", path,
        std::filesystem::copy_options::overwrite_existing);
    // Two spellings of one command: the file as a word of its own after the command, and joined by
    // an equals sign before it. The bytes have to come through both ways of taking a value.
    for (const std::vector<std::string>& arguments :
        { std::vector<std::string> { "velmora", "diff", "2026-12-23", "2027-01-04", "--skip",
              "sat,sun", "--holidays", path },
            { "velmora", "--holidays=" + path, "--skip", "sat,sun", "diff", "2026-12-23",
                "2027-01-04" } }) {
        std::FILE* out = std::tmpfile();
        std::FILE* err = std::tmpfile();
        // Called directly with the full list of arguments, program name included, which Command
        // would otherwise add.
        EXPECT_EQ(RunCommand(arguments, stdin, out, err), kDone);
        EXPECT_EQ(ReadAll(out).substr(0, 12), "In Days: 6\nI");
        // The path in the message is compared byte for byte, so the command may not replace the
        // odd bytes when it prints the name.
        EXPECT_EQ(ReadAll(err),
            "velmora: " + path
                + ": Passed over, repeating without end more often than yearly: 1 (event 5 (Weekly "
                  "stand-up))\n")
            << "named by the same bytes";
    }
    // The temporary folder outlives the test, so the copy is taken away again.
    std::filesystem::remove(path);
}

TEST(CommandLine, AnswersHelpAndVersion)
{
    const Answer help = Command({ "--help" });
    EXPECT_EQ(help.code, kDone);
    EXPECT_EQ(help.out.substr(0, kUsageStart.size()), kUsageStart);
    // Pieces from all over the help text, with their line breaks: changing the wording or the
    // wrapping of one of them means changing it here too.
    for (const char* part : {
             "  velmora diff FROM TO [--skip DAYS] [--holidays FILE] [--holidays-of PLACE]\n"
             "               [--include-end] [--json] [-i FORMAT]\n",
             "  velmora holidays PLACE [YEAR] [--json]\n",
             "  velmora holidays --list [--json]\n",
             "\nOptions:\n  --skip DAYS\n      Leave these weekdays out",
             "  -i, --input-format FORMAT\n      Read dates written otherwise too",
             "Dates run from 1752-01-01 to 9999-12-31",
             "or one longer than 4096\nbytes",
             "scripts should read those",
             "Exit status: 0 done; 1 a date outside 1752 to 9999; 2 a malformed command line;",
             "5 standard input that cannot be read\nor output that cannot be written.\n",
         }) {
        EXPECT_NE(help.out.find(part), std::string::npos) << part;
    }
    // Keeps the help within a terminal of 80 columns. size() counts bytes, so a letter outside
    // ASCII would count more than once.
    for (const std::string& line : Lines(help.out))
        EXPECT_LE(line.size(), 80U) << line;
    // The line lacks a proper second date and would be refused by itself, but a request for help
    // is answered first.
    EXPECT_EQ(Command({ "diff", "--help", "x" }).out, help.out) << "help before all else";
    const std::string version = Command({ "--version" }).out;
    // The first line is the name and version alone, so a script can read it without the licence
    // text that follows.
    EXPECT_EQ(version.substr(0, version.find('\n')), std::string("velmora ") + kVersion);
    EXPECT_NE(version.find(std::string("Copyright (C) 2026 ") + kAuthors), std::string::npos);
    EXPECT_NE(version.find("License GPLv3+: GNU GPL version 3 or later"), std::string::npos);
}

// The manual page as roff writes it: "\-\-skip" for --skip.
std::string Roff(std::string_view text)
{
    // Hyphens are escaped and other characters are copied, so option names from the table can be
    // searched for in the page's source.
    std::string roff;
    for (const char c : text)
        roff += c == '-' ? "\\-" : std::string(1, c);
    return roff;
}

// A file that does not open gives an empty text; the search for the OPTIONS heading then fails and
// stops the test.
std::string FileText(const char* path)
{
    std::ifstream file(path);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// The manual page names the options of the table, each once in its OPTIONS, and in the synopsis
// of each form the options that go with it, in the table's order.
TEST(CommandLine, TheManualPageHoldsToTheOptionsTable)
{
    const std::string page = FileText(VELMORA_MANUAL_PAGE);
    const std::size_t options = page.find("\n.SH OPTIONS\n");
    ASSERT_NE(options, std::string::npos);
    // The section runs to the next heading, searched for from one character on so that its own is
    // not found again. If no heading follows, find gives npos and substr takes the rest of the
    // page.
    const std::string optionsPart
        = page.substr(options, page.find("\n.SH ", options + 1) - options);
    std::size_t entries = 0;
    // Counts the entries whose bold name begins with a hyphen. Together with the search for each
    // option below, an equal count shows that the page has no entry beyond the table.
    for (std::size_t at = 0; (at = optionsPart.find(".TP\n.B \\-", at)) != std::string::npos; ++at)
        ++entries;
    EXPECT_EQ(entries, std::size(kOptions)) << "an entry for each option and no other";
    for (const OptionSpec& option : kOptions) {
        // An entry is the option's names in bold, then the word for its value in italics if it
        // takes one. The line feed added in the search makes the whole line match, so a value that
        // the table does not have would be noticed.
        std::string entry = ".TP\n.B " + Roff(OptionNames(option));
        if (option.value)
            entry += " \\fI" + std::string(option.value) + "\\fR";
        EXPECT_NE(optionsPart.find(entry + "\n"), std::string::npos) << entry;
    }

    const std::size_t synopsis = page.find("\n.SH SYNOPSIS\n");
    const std::string synopsisPart
        = page.substr(synopsis, page.find("\n.SH ", synopsis + 1) - synopsis);
    // For each form, the options listed under its heading are collected from the page and compared
    // with a list built from the table.
    for (const FormSpec& form : kForms) {
        // The headings are looked up by the command word, so a form without one is passed over.
        if (form.command.empty())
            continue;
        std::string heading = "\n.B velmora " + std::string(form.command);
        // The command holidays has two headings, one for a place and one for the list. The line
        // feed added to the search keeps the shorter from matching the longer.
        if (form.form == kListForm)
            heading += " \\-\\-list";
        const std::size_t start = synopsisPart.find(heading + "\n");
        ASSERT_NE(start, std::string::npos) << heading;
        // A form ends at the line break request before the next one. The last form has none and
        // runs to the end of the section; the line feed added here closes its last line, which the
        // loop below needs.
        const std::string block
            = synopsisPart.substr(start, synopsisPart.find("\n.br\n", start) - start) + '\n';
        std::string listed;
        // An option's line starts with a bracket and a switch to bold. at points to the line feed
        // before it, so the piece taken starts one later and ends with the line's own line feed.
        for (std::size_t at = 0; (at = block.find("\n[\\fB", at)) != std::string::npos; ++at)
            listed += block.substr(at + 1, block.find('\n', at + 1) - at);
        std::string expected;
        for (const OptionSpec& option : kOptions) {
            // forms holds one bit for each form the option goes with. --list is left out because
            // the heading shows it already.
            if (!(option.forms & form.form) || option.id == OptionId::List)
                continue;
            // An option with a letter is shown by the letter, so --input-format appears as -i, as
            // in the usage text.
            const std::string shown = option.letter ? std::string { '-', option.letter }
                                                    : "--" + std::string(option.name);
            expected += "[\\fB" + Roff(shown) + "\\fR";
            if (option.value)
                expected += " \\fI" + std::string(option.value) + "\\fR";
            expected += "]\n";
        }
        // Comparing the joined text checks the order as well: an option missing, added or moved on
        // the page fails here.
        EXPECT_EQ(listed, expected) << heading;
    }
}

// A command, or an option of the commands, anywhere on the line asks for a command; the
// window's own options and their values do not.
TEST(CommandLine, TellsACommandFromTheWindowsOptions)
{
    // The word after -platform is that option's value, so "holidays" there asks for no command,
    // while "step" after the value does. An option of the commands is enough without any command
    // word, even with one hyphen as in -json: such a line goes to the command line, which can name
    // the mistake, and does not open the window.
    const std::pair<Words, bool> cases[] = {
        { { "velmora" }, false },
        { { "velmora", "-platform", "offscreen" }, false },
        { { "velmora", "--platform=offscreen", "-reverse" }, false },
        { { "velmora", "-display", ":5", "-style", "fusion" }, false },
        { { "velmora", "-platform", "holidays" }, false },
        { { "velmora", "diff" }, true },
        { { "velmora", "holidays" }, true },
        { { "velmora", "--help" }, true },
        { { "velmora", "-h" }, true },
        { { "velmora", "--json", "diff", "2005-03-15", "2006-03-10" }, true },
        { { "velmora", "--skip", "sat,sun", "diff" }, true },
        { { "velmora", "-platform", "offscreen", "step" }, true },
        { { "velmora", "--skip=sat", "step" }, true },
        { { "velmora", "--list" }, true },
        { { "velmora", "--holidays-of=DE" }, true },
        { { "velmora", "-json" }, true },
    };
    for (const auto& [words, command] : cases) {
        SCOPED_TRACE(Joined(words));
        EXPECT_EQ(IsCommand(words), command);
    }
}

// Options stand before the command, between its arguments or after them, shortened while no
// other begins so, until "--"; --skip may come twice; a unit in any case; step answers in JSON
// too.
TEST(CommandLine, TakesOptionsWherePeoplePutThem)
{
    // The answer to the first command of these tests, reused to show that moving, splitting or
    // shortening --skip changes nothing.
    const std::string weekdays
        = "In Days: 258\nIn Weeks: 51 3\nIn Months: 11 19\nIn Years: 0 11 19\nDay of Year: 74 69\n";
    // --sk and --incl are long enough to fit one option alone. After "--" the word -2W can only be
    // an argument. With the end included, 1 to 31 March 2027 is 31 days less eight of weekends, so
    // 23 kept days, which are four weeks of five and three more, and exactly one month. Giving
    // --skip twice adds the weekdays up; the second does not replace the first.
    const std::pair<Words, std::string> cases[] = {
        { { "--skip", "sat,sun", "diff", "2005-03-15", "2006-03-10" }, weekdays },
        { { "diff", "2005-03-15", "--skip", "sat", "2006-03-10", "--skip", "sun" }, weekdays },
        { { "diff", "2005-03-15", "2006-03-10", "--sk=sat,sun" }, weekdays },
        { { "--json", "diff", "2005-03-15", "2005-03-16" },
            "{\"from\": \"2005-03-15\", \"to\": \"2005-03-16\", \"days\": 1, \"weeks\": [0, 1], "
            "\"months\": [0, 1], \"years\": [0, 0, 1], \"dayOfYear\": [74, 75]}\n" },
        { { "step", "2006-01-31", "1M" }, "2006-02-28\n" },
        { { "step", "2006-01-31", "-2W" }, "2006-01-17\n" },
        { { "step", "--", "2006-01-31", "-2W" }, "2006-01-17\n" },
        { { "--skip", "sat", "--skip", "sun", "step", "2005-03-15", "+10" }, "2005-03-29\n" },
        { { "step", "--json", "2005-03-15", "-2w" }, "{\"date\": \"2005-03-01\"}\n" },
        { { "diff", "2027-03-01", "2027-03-31", "--skip", "sat,sun", "--include-end" },
            "In Days: 23\nIn Weeks: 4 3\nIn Months: 1 0\nIn Years: 0 1 0\nDay of Year: 60 90\n" },
        { { "diff", "2027-03-01", "2027-03-31", "--skip", "weekend", "--incl" },
            "In Days: 23\nIn Weeks: 4 3\nIn Months: 1 0\nIn Years: 0 1 0\nDay of Year: 60 90\n" },
    };
    for (const auto& [words, expected] : cases) {
        SCOPED_TRACE(Joined(words));
        const Answer answer = Command(words);
        EXPECT_EQ(answer.code, kDone) << answer.err;
        EXPECT_EQ(answer.out, expected);
        // An accepted line must leave the error output empty, so a notice added by mistake would
        // fail here.
        EXPECT_EQ(answer.err, "");
    }
}

// A malformed command line is named, the word to blame quoted on one line, and the usage
// follows; input that cannot be used is said in one line alone, with its own exit status.
TEST(CommandLine, RefusesWhatItCannotRun)
{
    // The message is the same whether a given date or the result of a step leaves the range, and
    // it quotes no date.
    const std::string range = "velmora: The date is not within 1752 and 9999.\n";
    struct Case
    {
        Words words;
        int code;
        std::string message; // the first line of what is printed on the error output
    };
    // The status tells three kinds apart: a date outside the range, input that cannot be used, and
    // a line that is malformed. A year with too many digits counts as out of range, while 20x7 is
    // not a year at all. A line feed or an escape character in a word is printed as \n or \x1b,
    // which keeps the message on one line and off the terminal's controls. In a step, a unit may
    // come once, and a number after a unit needs one of its own, though a number alone means days.
    const Case cases[] = {
        { { "diff", "1751-12-31", "2000-01-01" }, kOutOfRange, range },
        { { "diff", "2000-01-01", "10000-01-01" }, kOutOfRange, range },
        { { "step", "9999-12-31", "1" }, kOutOfRange, range },
        { { "step", "1752-01-01", "-1" }, kOutOfRange, range },
        { { "step", "9998-12-15", "+1m" }, kOutOfRange, range },
        { { "step", "9999-06-15", "1y" }, kOutOfRange, range },
        { { "step", "9999-11-15", "+1m1y" }, kOutOfRange, range },
        { { "holidays", "DE", "99999999999" }, kOutOfRange, range },
        { { "diff", "2005-02-30", "2006-01-01" }, kUnusableInput,
            "velmora: no such day: 2005-02-30\n" },
        { { "diff", "15.03.2005", "2006-01-01" }, kUnusableInput,
            "velmora: not a date (YYYY-MM-DD): 15.03.2005\n" },
        { { "diff", "03/15/2005", "2006-01-01" }, kUnusableInput,
            "velmora: not a date (YYYY-MM-DD): 03/15/2005\n" },
        { { "diff", "2026-01-01\n--json", "2006-01-01" }, kUnusableInput,
            "velmora: not a date (YYYY-MM-DD): 2026-01-01\\n--json\n" },
        { { "diff", "-i", "%d.%m.%Y", "29.2.2025", "2.2.2026" }, kUnusableInput,
            "velmora: no such day: 29.2.2025\n" },
        { { "diff", "today", "today", "--holidays", "/nonexistent/holidays.ics" }, kUnusableInput,
            "velmora: /nonexistent/holidays.ics: No such file or directory\n" },
        { { "diff", "today", "today", "--holidays", VELMORA_TEST_DATA }, kUnusableInput,
            "velmora: " VELMORA_TEST_DATA ": Is a directory\n" },
        { { "step", "2005-03-15", "1", "--holidays", VELMORA_TEST_DATA "/not_a_calendar.ics" },
            kUnusableInput,
            "velmora: " VELMORA_TEST_DATA "/not_a_calendar.ics is not an iCalendar file: it does "
            "not start with BEGIN:VCALENDAR.\n" },
        { { "holidays", "DE", "20x7" }, kUnusableInput, "velmora: not a year: 20x7\n" },
        { { "holidays", "DX-BY" }, kUnusableInput,
            "velmora: unknown place: DX-BY (the nearest: DE-BY, DE-BB, DE-BE, DE-BW)\n" },
        { { "diff", "today", "today", "--holidays-of", "de-xx" }, kUnusableInput,
            "velmora: unknown place: de-xx (the nearest: DE-BB, DE-BE, DE-BW, DE-BY, DE-HB)\n" },
        { { "step", "today", "1", "--holidays-of", "../../etc/passwd" }, kUnusableInput,
            "velmora: unknown place: ../../etc/passwd (velmora holidays --list names them all)\n" },
        { { "diff", "-i", "%d.%m", "1.1", "2.2" }, kMalformed,
            "velmora: not a date format: %d.%m\n" },
        { { "diff", "2005-03-15" }, kMalformed, "velmora: missing arguments to diff\n" },
        { { "diff", "2005-03-15", "2006-01-01", "2007-01-01" }, kMalformed,
            "velmora: one argument too many: 2007-01-01\n" },
        { { "diff", "2005-03-15", "2006-01-01", "--skip", "sat,fry" }, kMalformed,
            "velmora: not a weekday: fry\n" },
        { { "diff", "2005-03-15", "2006-01-01", "--skip" }, kMalformed,
            "velmora: missing value after --skip\n" },
        { { "diff", "2005-03-15", "-i" }, kMalformed, "velmora: missing value after -i\n" },
        { { "diff", "2005-03-15", "2006-01-01", "--sometimes" }, kMalformed,
            "velmora: unknown option: --sometimes\n" },
        { { "diff", "2026-01-01", "-json", "2026-01-02" }, kMalformed,
            "velmora: unknown option: -json (did you mean --json?)\n" },
        { { "diff", "2026-01-01", "-include-end", "2026-01-02" }, kMalformed,
            "velmora: unknown option: -include-end (did you mean --include-end?)\n" },
        { { "diff", "2026-01-01", "-x", "2026-01-02" }, kMalformed,
            "velmora: unknown option: -x\n" },
        { { "diff", "2026-01-01", "-hx", "2026-01-02" }, kMalformed,
            "velmora: unknown option: -hx\n" },
        { { "diff", "2026-01-01", "2026-01-02", "--hol", "x" }, kMalformed,
            "velmora: ambiguous option: --hol (--holidays, --holidays-of)\n" },
        { { "diff", "2026-01-01", "2026-01-02", "--json=yes" }, kMalformed,
            "velmora: --json takes no value\n" },
        { { "step", "2026-01-01", "1", "--include-end" }, kMalformed,
            "velmora: --include-end does not go with step\n" },
        { { "diff", "2026-01-01", "2026-01-02", "--list" }, kMalformed,
            "velmora: --list does not go with diff\n" },
        { { "holidays", "DE", "--skip", "sat" }, kMalformed,
            "velmora: --skip does not go with holidays\n" },
        { { "holidays", "--list", "DE" }, kMalformed, "velmora: one argument too many: DE\n" },
        { { "holidays" }, kMalformed, "velmora: missing arguments to holidays\n" },
        { { "step", "2005-03-15", "2x" }, kMalformed,
            "velmora: not a step (N with d, w, m or y, such as +1y2m3d): 2x\n" },
        { { "step", "2005-03-15", "-99999999999" }, kMalformed,
            "velmora: not a step (N with d, w, m or y, such as +1y2m3d): -99999999999\n" },
        { { "step", "2005-03-15", "1d2d" }, kMalformed,
            "velmora: not a step (N with d, w, m or y, such as +1y2m3d): 1d2d\n" },
        { { "step", "2005-03-15", "1y2" }, kMalformed,
            "velmora: not a step (N with d, w, m or y, such as +1y2m3d): 1y2\n" },
        { { "--json" }, kMalformed, "velmora: no command: diff, step or holidays\n" },
        { { "when\x1b[2J" }, kMalformed, "velmora: unknown command: when\\x1b[2J\n" },
    };
    for (const Case& c : cases) {
        // Words may hold line feeds and control characters, but they appear in the trace of a
        // failing case and nowhere else.
        SCOPED_TRACE(Joined(c.words));
        const Answer answer = Command(c.words);
        EXPECT_EQ(answer.code, c.code);
        // Nothing goes to the standard output on a refusal, so a script that reads it does not
        // take a message for a result.
        EXPECT_EQ(answer.out, "");
        // Just the first line is compared here, because a malformed line has the usage after it.
        EXPECT_EQ(answer.err.substr(0, answer.err.find('\n') + 1), c.message);
        // The usage has to follow directly after the message. The other two kinds print the
        // message and nothing more, since the form of the command was right.
        if (c.code == kMalformed)
            EXPECT_EQ(answer.err.substr(c.message.size(), kUsageStart.size()), kUsageStart);
        else
            EXPECT_EQ(answer.err, c.message) << "one line, no usage";
    }
}

} // namespace
