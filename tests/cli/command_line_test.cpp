// The command line's own answers: results, help, and a message and exit code for each way a
// command line can be wrong.
#include "command_line.h"
#include "ole_date_time.h"
#include "version.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

struct Answer
{
    int code;
    std::string out;
    std::string err;
};

std::string ReadAll(std::FILE* file)
{
    std::rewind(file);
    std::string text;
    char chunk[256];
    while (const std::size_t length = std::fread(chunk, 1, sizeof chunk, file))
        text.append(chunk, length);
    std::fclose(file);
    return text;
}

// The command run with the input given on its standard input.
using Words = std::vector<std::string>;

std::string Joined(const Words& words)
{
    std::string text;
    for (const std::string& word : words)
        text += (text.empty() ? "" : " ") + word;
    return text;
}

Words operator+(Words first, const Words& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Answer Command(const Words& words, const std::string& input = {})
{
    std::FILE* in = std::tmpfile();
    std::fwrite(input.data(), 1, input.size(), in);
    std::rewind(in);
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    std::vector<std::string> arguments = { "velmora" };
    arguments.insert(arguments.end(), words.begin(), words.end());
    const int code = RunCommand(arguments, in, out, err);
    std::fclose(in);
    return { code, ReadAll(out), ReadAll(err) };
}

TEST(CommandLine, PrintsTheDifferenceAsTextAndAsJson)
{
    const Answer text = Command({ "diff", "2005-03-15", "2006-03-10", "--skip", "sat,sun" });
    EXPECT_EQ(text.code, 0);
    EXPECT_EQ(text.out,
        "In Days: 258\nIn Weeks: 51 3\nIn Months: 11 19\nIn Years: 0 11 19\nDay of Year: 74 69\n");
    EXPECT_EQ(text.err, "");
    const Answer json
        = Command({ "diff", "2005-03-15", "2006-03-10", "--json", "--skip", "Saturday,SUN" });
    EXPECT_EQ(json.out,
        "{\"days\": 258, \"weeks\": [51, 3], \"months\": [11, 19], \"years\": [0, 11, 19], "
        "\"dayOfYear\": [74, 69]}\n");
}

TEST(CommandLine, StepsBothWaysAndTakesToday)
{
    EXPECT_EQ(Command({ "step", "2005-03-15", "-2w" }).out, "2005-03-01\n");
    EXPECT_EQ(Command({ "step", "2005-03-15", "+10", "--skip", "sat,sun" }).out, "2005-03-29\n");
    EXPECT_EQ(Command({ "step", "2005-01-31", "1m" }).out, "2005-02-28\n");
    const COleDateTime::Clock previous
        = COleDateTime::SetClock([] { return COleDateTime(2006, 3, 1, 10, 30, 0); });
    EXPECT_EQ(Command({ "step", "today", "+1y" }).out, "2007-03-01\n");
    EXPECT_EQ(Command({ "diff", "TODAY", "2006-03-02" }).out.substr(0, 11), "In Days: 1\n");
    COleDateTime::SetClock(previous);
}

// Every way of writing a day names the same day; the order of day and month comes from a format
// only, never from a guess.
TEST(CommandLine, ReadsDatesAsPeopleWriteThem)
{
    const COleDateTime::Clock previous
        = COleDateTime::SetClock([] { return COleDateTime(2026, 12, 16, 15, 30, 0); });
    const std::string expected = Command({ "diff", "2026-12-15", "2026-12-17" }).out;
    const Words cases[] = {
        { "yesterday", "tomorrow" },
        { "Yesterday", "TOMORROW" },
        { "20261215", "2026/12/17" },
        { "2026-12-15", "2026-12-17" },
        { "-i", "%d.%m.%Y", "15.12.2026", "17.12.2026" },
        { "-i", "%m/%d/%Y", "12/15/2026", "2026-12-17" },
        { "-i", "%d %b %Y", "15 Dec 2026", "-i", "%B %d, %Y", "december 17, 2026" },
        { "-i", "%Y%%%m%%%d", "2026%12%15", "tomorrow" },
    };
    for (const Words& dates : cases) {
        SCOPED_TRACE(Joined(dates));
        const Answer answer = Command(Words { "diff" } + dates);
        EXPECT_EQ(answer.code, 0) << answer.err;
        EXPECT_EQ(answer.out, expected);
    }
    EXPECT_EQ(Command({ "step", "20240229", "1y" }).out, "2025-02-28\n");
    EXPECT_EQ(Command({ "diff", "20230229", "today" }).code, 2) << "no such day";
    COleDateTime::SetClock(previous);
}

// A step of several units takes years, then months, then weeks, then days, whatever order
// they are written in, each as a step of its own would.
TEST(CommandLine, StepsByMixedUnitsInTurn)
{
    const auto step = [](const std::string& date, const std::string& by) {
        const Answer answer = Command({ "step", date, by });
        EXPECT_EQ(answer.code, 0) << answer.err;
        return answer.out.substr(0, 10);
    };
    struct Case
    {
        const char* date;
        std::string mixed;
        Words inTurn;
    };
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
        for (const std::string& part : c.inTurn)
            expected = step(expected, part);
        EXPECT_EQ(step(c.date, c.mixed), expected);
    }
    EXPECT_EQ(step("2026-01-31", "+1y2m3d"), "2027-04-03");
    const Answer skipping = Command({ "step", "2026-12-18", "1w1d", "--skip", "sat,sun" });
    EXPECT_EQ(skipping.out, "2026-12-28\n") << "a week on, then the next kept day";
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// A date "-" reads a date a line: each line gives the line that the same dates give alone, in
// twelve tab-separated fields or a JSON object.
TEST(CommandLine, ReadsWholeFilesOfDates)
{
    const std::string company = VELMORA_TEST_DATA "/company_calendar.ics";
    const Words options[] = { {}, { "--skip", "sat,sun" },
        { "--skip", "sun", "--holidays", company, "--include-end" } };
    const char* dates[] = { "1752-01-01", "2005-03-15", "2006-03-10", "2024-02-29", "9999-12-31" };
    for (const Words& option : options) {
        SCOPED_TRACE(Joined(option));
        std::string input;
        std::vector<std::string> expected;
        for (const char* from : dates) {
            for (const char* to : dates) {
                input += std::string(from) + "\t" + to + "\n";
                std::string json = Command(Words { "diff", from, to, "--json" } + option).out;
                expected.push_back("{\"from\": \"" + std::string(from) + "\", \"to\": \"" + to
                    + "\", " + json.substr(1, json.size() - 2));
            }
        }
        const Answer stream = Command(Words { "diff", "-", "-", "--json" } + option, input);
        EXPECT_EQ(stream.code, 0) << stream.err;
        EXPECT_EQ(Lines(stream.out), expected);
    }

    const Answer fields
        = Command({ "diff", "2005-03-15", "-", "--skip", "sat,sun" }, "2006-03-10\r\n");
    EXPECT_EQ(fields.out, "2005-03-15\t2006-03-10\t258\t51\t3\t11\t19\t0\t11\t19\t74\t69\n");
    const Answer separators
        = Command({ "diff", "-", "-" }, "2026-01-01,2026-01-31\n2026-01-01  2026-01-31\n");
    EXPECT_EQ(Lines(separators.out).size(), 2U);
    EXPECT_EQ(Lines(separators.out)[0], Lines(separators.out)[1]);
    EXPECT_EQ(Lines(separators.out)[0].substr(0, 24), "2026-01-01\t2026-01-31\t30");

    const Answer steps = Command({ "step", "-", "+1y2m3d", "--json" }, "2026-01-31\n20240229\n");
    EXPECT_EQ(steps.out, "{\"date\": \"2027-04-03\"}\n{\"date\": \"2025-05-01\"}\n")
        << "29 February a year on is 28 February";
    // Lines across the blocks the input is read in, one longer than a block, the last without
    // its end.
    std::string many;
    for (int i = 0; i < 20000; ++i)
        many += "2026-12-16\n";
    many += std::string(100000, '9') + "\n2026-12-17";
    const Answer longInput = Command({ "step", "-", "1" }, many);
    const std::vector<std::string> stepped = Lines(longInput.out);
    ASSERT_EQ(stepped.size(), 20002U);
    EXPECT_EQ(stepped[19999], "2026-12-17");
    EXPECT_EQ(stepped[20000], "") << "the long line";
    EXPECT_EQ(stepped[20001], "2026-12-18");
    EXPECT_EQ(longInput.code, 2);
    EXPECT_EQ(Command({ "diff", "-", "today" }, "").out, "") << "no lines, no output";
    EXPECT_EQ(Command({ "diff", "-", "today" }, "").code, 0);
}

// A bad line is named on the error output and leaves an empty line; the others go on, and the
// exit code says the worst that happened.
TEST(CommandLine, GoesOnPastBadLines)
{
    const Answer diff
        = Command({ "diff", "2026-01-01", "-" }, "2026-01-02\nnever\n\n2026-02-30\n2026-01-03\n");
    EXPECT_EQ(diff.code, 2);
    EXPECT_EQ(Lines(diff.out).size(), 5U);
    EXPECT_EQ(Lines(diff.out)[1], "");
    EXPECT_EQ(Lines(diff.out)[2], "");
    EXPECT_EQ(Lines(diff.out)[4].substr(0, 24), "2026-01-01\t2026-01-03\t2\t");
    EXPECT_EQ(diff.err,
        "velmora: line 2: not a date (YYYY-MM-DD): never\n"
        "velmora: line 3: not a date (YYYY-MM-DD): \n"
        "velmora: line 4: no such day: 2026-02-30\n");

    const Answer range = Command({ "step", "-", "1" }, "9999-12-31\n2026-12-16\n1751-12-31\n");
    EXPECT_EQ(range.code, 1);
    EXPECT_EQ(range.out, "\n2026-12-17\n\n");
    EXPECT_EQ(range.err,
        "velmora: line 1: The date is not within 1752 and 9999.\n"
        "velmora: line 3: The date is not within 1752 and 9999.\n");
    EXPECT_EQ(Command({ "step", "-", "1" }, "10000-01-01\nx\n").code, 2) << "the worst of both";
}

TEST(CommandLine, LeavesOutTheHolidaysOfAFile)
{
    // Wednesday 23 December 2026 to Monday 4 January 2027: eight working days, of which the
    // company closes on Monday 28 and Tuesday 29.
    const std::string company = VELMORA_TEST_DATA "/company_calendar.ics";
    EXPECT_EQ(
        Command({ "diff", "2026-12-23", "2027-01-04", "--skip", "sat,sun" }).out.substr(0, 12),
        "In Days: 8\nI");
    EXPECT_EQ(
        Command({ "diff", "2026-12-23", "2027-01-04", "--skip", "sat,sun", "--holidays", company })
            .out.substr(0, 12),
        "In Days: 6\nI");
    EXPECT_EQ(
        Command({ "step", "2026-12-25", "+1", "--skip", "sat,sun", "--holidays", company }).out,
        "2026-12-30\n");
}

// Every --holidays file is left out, and what a file passes over is said on the error output, a
// line for each kind, the rest counted as the window counts it.
TEST(CommandLine, TakesEveryHolidayFileAndSaysWhatItPassesOver)
{
    // Monday 21 to Thursday 31 December 2026: eight working days; the nation rests on Friday 25,
    // the company on Monday 28 and Tuesday 29, and its weekly stand-up is no holiday.
    const std::string company = VELMORA_TEST_DATA "/company_calendar.ics";
    const std::string national = VELMORA_TEST_DATA "/national_holidays.ics";
    const std::string standUp = "velmora: " + company
        + ": Passed over, repeating without end more often than yearly: 1 (event 5 (Weekly "
          "stand-up))\n";
    struct Case
    {
        const char* name;
        Words files;
        std::string days;
        std::string err;
    };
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
        EXPECT_EQ(answer.code, 0);
        EXPECT_EQ(answer.out.substr(0, answer.out.find('\n') + 1), c.days);
        EXPECT_EQ(answer.err, c.err);
    }
    const Answer stream = Command({ "step", "-", "+1", "--holidays", company }, "2026-12-27\n");
    EXPECT_EQ(stream.out, "2026-12-30\n");
    EXPECT_EQ(stream.err, standUp) << "said once, before the lines";
}

// A holidays file whose name is no UTF-8 is read by the bytes given.
TEST(CommandLine, ReadsAHolidaysFileByTheBytesOfItsName)
{
    const std::string path = ::testing::TempDir() + "/holidays-\xff\xfe.ics";
    std::filesystem::copy_file(VELMORA_TEST_DATA "/company_calendar.ics", path,
        std::filesystem::copy_options::overwrite_existing);
    for (const std::vector<std::string>& arguments :
        { std::vector<std::string> { "velmora", "diff", "2026-12-23", "2027-01-04", "--skip",
              "sat,sun", "--holidays", path },
            { "velmora", "--holidays=" + path, "--skip", "sat,sun", "diff", "2026-12-23",
                "2027-01-04" } }) {
        std::FILE* out = std::tmpfile();
        std::FILE* err = std::tmpfile();
        EXPECT_EQ(RunCommand(arguments, stdin, out, err), 0);
        EXPECT_EQ(ReadAll(out).substr(0, 12), "In Days: 6\nI");
        EXPECT_EQ(ReadAll(err),
            "velmora: " + path
                + ": Passed over, repeating without end more often than yearly: 1 (event 5 (Weekly "
                  "stand-up))\n")
            << "named by the same bytes";
    }
    std::filesystem::remove(path);
}

TEST(CommandLine, AnswersHelpAndVersion)
{
    const Answer help = Command({ "--help" });
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.out.find(
                  "velmora diff FROM TO [--skip DAYS] [--holidays FILE] [--include-end] [--json]"),
        std::string::npos);
    EXPECT_NE(
        help.out.find("velmora step DATE STEP [--skip DAYS] [--holidays FILE]"), std::string::npos);
    EXPECT_NE(help.out.find("Exit status: 0 done"), std::string::npos) << "the help whole";
    EXPECT_NE(help.out.find("3 the holiday module cannot be used"), std::string::npos);
    EXPECT_NE(help.out.find("scripts should read those"), std::string::npos);
    const std::string version = Command({ "--version" }).out;
    EXPECT_EQ(version.substr(0, version.find('\n')), std::string("velmora ") + kVersion);
    EXPECT_NE(version.find("License GPLv3+: GNU GPL version 3 or later"), std::string::npos);
}

// A command, or an option of the commands, anywhere on the line asks for a command; the
// window's own options and their values do not.
TEST(CommandLine, TellsACommandFromTheWindowsOptions)
{
    const std::pair<Words, bool> cases[] = {
        { { "velmora" }, false },
        { { "velmora", "-platform", "offscreen" }, false },
        { { "velmora", "--platform=offscreen", "-reverse" }, false },
        { { "velmora", "-display", ":5", "-style", "fusion" }, false },
        { { "velmora", "diff" }, true },
        { { "velmora", "--help" }, true },
        { { "velmora", "-h" }, true },
        { { "velmora", "--json", "diff", "2005-03-15", "2006-03-10" }, true },
        { { "velmora", "--skip", "sat,sun", "diff" }, true },
        { { "velmora", "-platform", "offscreen", "step" }, true },
        { { "velmora", "--skip=sat", "step" }, true },
    };
    for (const auto& [words, command] : cases) {
        SCOPED_TRACE(Joined(words));
        EXPECT_EQ(IsCommand(words), command);
    }
}

// Options stand before the command, between its arguments or after them; --skip may come
// twice; a unit in any case; step answers in JSON too.
TEST(CommandLine, TakesOptionsWherePeoplePutThem)
{
    const std::string weekdays
        = "In Days: 258\nIn Weeks: 51 3\nIn Months: 11 19\nIn Years: 0 11 19\nDay of Year: 74 69\n";
    const std::pair<Words, std::string> cases[] = {
        { { "--skip", "sat,sun", "diff", "2005-03-15", "2006-03-10" }, weekdays },
        { { "diff", "2005-03-15", "--skip", "sat", "2006-03-10", "--skip", "sun" }, weekdays },
        { { "--json", "diff", "2005-03-15", "2005-03-16" },
            "{\"days\": 1, \"weeks\": [0, 1], \"months\": [0, 1], \"years\": [0, 0, 1], "
            "\"dayOfYear\": [74, 75]}\n" },
        { { "step", "2006-01-31", "1M" }, "2006-02-28\n" },
        { { "step", "2006-01-31", "-2W" }, "2006-01-17\n" },
        { { "--skip", "sat", "--skip", "sun", "step", "2005-03-15", "+10" }, "2005-03-29\n" },
        { { "step", "--json", "2005-03-15", "-2w" }, "{\"date\": \"2005-03-01\"}\n" },
        { { "diff", "2027-03-01", "2027-03-31", "--skip", "sat,sun", "--include-end" },
            "In Days: 23\nIn Weeks: 4 3\nIn Months: 1 0\nIn Years: 0 1 0\nDay of Year: 60 90\n" },
    };
    for (const auto& [words, expected] : cases) {
        SCOPED_TRACE(Joined(words));
        const Answer answer = Command(words);
        EXPECT_EQ(answer.code, 0);
        EXPECT_EQ(answer.out, expected);
        EXPECT_EQ(answer.err, "");
    }
}

TEST(CommandLine, RefusesWhatItCannotRun)
{
    const std::string range = "velmora: The date is not within 1752 and 9999.\n";
    struct Case
    {
        Words words;
        int code;
        std::string message; // the start of what is printed on the error output
    };
    const Case cases[] = {
        { { "diff", "1751-12-31", "2000-01-01" }, 1, range },
        { { "diff", "2000-01-01", "10000-01-01" }, 1, range },
        { { "step", "9999-12-31", "1" }, 1, range },
        { { "step", "1752-01-01", "-1" }, 1, range },
        { { "step", "9998-12-15", "+1m" }, 1, range },
        { { "step", "9999-06-15", "1y" }, 1, range },
        { { "diff", "2005-02-30", "2006-01-01" }, 2, "velmora: no such day: 2005-02-30\n" },
        { { "diff", "15.03.2005", "2006-01-01" }, 2,
            "velmora: not a date (YYYY-MM-DD): 15.03.2005\n" },
        { { "diff", "03/15/2005", "2006-01-01" }, 2,
            "velmora: not a date (YYYY-MM-DD): 03/15/2005\n" },
        { { "diff", "-i", "%d.%m", "1.1", "2.2" }, 2, "velmora: not a date format: %d.%m\n" },
        { { "diff", "-i", "%d.%m.%Y", "29.2.2025", "2.2.2026" }, 2,
            "velmora: no such day: 29.2.2025\n" },
        { { "diff", "2005-03-15" }, 2, "velmora: missing arguments to diff\n" },
        { { "diff", "2005-03-15", "2006-01-01", "2007-01-01" }, 2,
            "velmora: one argument too many: 2007-01-01\n" },
        { { "diff", "2005-03-15", "2006-01-01", "--skip", "sat,fry" }, 2,
            "velmora: not a weekday: fry\n" },
        { { "diff", "2005-03-15", "2006-01-01", "--skip" }, 2,
            "velmora: missing value after --skip\n" },
        { { "diff", "2005-03-15", "2006-01-01", "--sometimes" }, 2,
            "velmora: unknown option: --sometimes\n" },
        { { "step", "2005-03-15", "2x" }, 2,
            "velmora: not a step (N with d, w, m or y, such as +1y2m3d): 2x\n" },
        { { "step", "2005-03-15", "-99999999999" }, 2,
            "velmora: not a step (N with d, w, m or y, such as +1y2m3d): -99999999999\n" },
        { { "step", "2005-03-15", "1d2d" }, 2,
            "velmora: not a step (N with d, w, m or y, such as +1y2m3d): 1d2d\n" },
        { { "step", "2005-03-15", "1y2" }, 2,
            "velmora: not a step (N with d, w, m or y, such as +1y2m3d): 1y2\n" },
        { { "step", "9999-11-15", "+1m1y" }, 1, range },
        { { "--json" }, 2, "velmora: no command: diff or step\n" },
        { { "when" }, 2, "velmora: unknown command: when\n" },
        { { "diff", "2005-03-15", "2006-01-01", "--holidays", "/nonexistent/holidays.ics" }, 2,
            "velmora: /nonexistent/holidays.ics cannot be read.\n" },
        { { "step", "2005-03-15", "1", "--holidays", VELMORA_TEST_DATA "/not_a_calendar.ics" }, 2,
            "velmora: " VELMORA_TEST_DATA "/not_a_calendar.ics is not an iCalendar file: it does "
            "not start with BEGIN:VCALENDAR.\n" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Joined(c.words));
        const Answer answer = Command(c.words);
        EXPECT_EQ(answer.code, c.code);
        EXPECT_EQ(answer.out, "");
        EXPECT_EQ(answer.err.substr(0, c.message.size()), c.message);
        if (c.code == 2) {
            EXPECT_NE(answer.err.find("Usage: velmora diff"), std::string::npos);
        }
    }
}

} // namespace
