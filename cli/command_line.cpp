/*
 * Turns the program's arguments into one run of diff, step or holidays and an exit status.
 * RunCommand wraps out in an Output and calls Run, which parses the words, picks the command by
 * its form and turns a thrown Malformed or Failure into a message on err and a status. Diff and
 * StepDate check their arguments, then load the holidays, build CommandRules from them, and either
 * compute one result or hand the input to RunStream. Lost output is noticed at the flush in
 * RunCommand, or at the latest in CloseOutput, which comes after it.
 */
#include "command_line.h"

#include "command_texts.h"
#include "date_commands.h"
#include "date_text.h"
#include "difference_lines.h"
#include "exit_status.h"
#include "holiday_days.h"
#include "line_reader.h"
#include "ole_date_time.h"
#include "options.h"
#include "output.h"
#include "paths.h"
#include "public_holiday_places.h"
#include "quoted.h"
#include "version.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string_view>

namespace {

// The help in parts, so that a change to one leaves the translations of the others; the usage
// and the options come from their table (options.h).
constexpr const char* kHelpCommands = TRANSLATABLE("Velmora",
    "Without a command, velmora opens its window. With one, it prints what the window\n"
    "would show and exits.\n"
    "\n"
    "  velmora diff FROM TO\n"
    "      How far apart the two dates are: in days, in weeks and days, in months and\n"
    "      days, in years, months and days, and the day of the year of each.\n"
    "  velmora step DATE STEP\n"
    "      The date STEP after DATE, or before it for a negative STEP, as Later and\n"
    "      Ago give it when both dates are DATE. STEP is a number of days (d, the\n"
    "      default), weeks (w), months (m) or years (y), or several: +1y2m3d steps by\n"
    "      years, then months, then days.\n"
    "  velmora holidays PLACE [YEAR]\n"
    "      The public holidays of a country, state or region in YEAR, else in this\n"
    "      year: the date and the name of each, in the user's language where it is\n"
    "      known. PLACE is a code such as DE, de-BY or US-CA.\n"
    "  velmora holidays --list\n"
    "      The places whose public holidays are known: the code and the name of each.\n");

//: %1 is the first year the program works in, %2 the last
constexpr const char* kHelpDates = TRANSLATABLE("Velmora",
    "Dates run from %1-01-01 to %2-12-31, written 2026-12-16, 20261216 or\n"
    "2026/12/16, or as today, yesterday or tomorrow; -i reads others. Options may\n"
    "stand before or after the command and its arguments; -- ends them.\n");

//: %1 is the most bytes a line of input may have
constexpr const char* kHelpStreams = TRANSLATABLE("Velmora",
    "A date - reads dates from standard input, one a line, two for diff - - (apart by\n"
    "a tab, a comma or blanks), and prints a line for each: for diff the two dates\n"
    "and the ten results, tab-separated; for step the date; with --json, one object a\n"
    "line. An empty line gives an empty line. A bad line, or one longer than %1\n"
    "bytes, is named on the error output and leaves an empty line; the exit status is\n"
    "the worst of all lines.\n");

// Has no placeholders, so PrintHelp passes it through Translate alone, unlike the parts with a %1.
constexpr const char* kHelpLanguages = TRANSLATABLE("Velmora",
    "The labels of diff's results are in the user's language; the lines of a date -\n"
    "and --json are the same in every language: scripts should read those.\n");

//: %1 is the first year the program works in, %2 the last
constexpr const char* kHelpExitStatus = TRANSLATABLE("Velmora",
    "Exit status: 0 done; 1 a date outside %1 to %2; 2 a malformed command line;\n"
    "3 a file of velmora's own that cannot be used (the holiday module, the public\n"
    "holiday data); 4 an input that cannot be used (no date, no such day, an unknown\n"
    "place, a holiday file that cannot be read); 5 standard input that cannot be read\n"
    "or output that cannot be written.\n");

// Input that cannot be used, or a file of the program's own: one line, no usage.
struct Failure
{
    // Kept untranslated with its values apart; Run translates it when it prints.
    Message message;
    // Run returns this as it is.
    ExitStatus status;
};

// What the options asked for.
struct Options
{
    std::vector<std::string> skip;     // each a comma list of weekdays
    std::vector<std::string> holidays; // files' names, as bytes
    std::vector<std::string> places;   // codes of --holidays-of
    std::vector<std::string> formats;
    bool json = false;
    // Read by Diff alone; StepDate gives its rules a plain false.
    bool includeEnd = false;
    // Chooses between the two forms of holidays and has no say in the form of the other commands.
    bool list = false;
    bool help = false;
    bool version = false;
};

// The program's words: the options, the command and its arguments, the form they make.
struct CommandLine
{
    Options options;
    // Argument n is values[n], and the number of arguments is size() - 1.
    std::vector<std::string> values; // the command first
    // Stays kAloneForm when help or version is asked for, as Parse then returns before it looks
    // for a command.
    CommandForm form = kAloneForm;
};

// A plain function, so that Usage, OptionsHelp and ReadHolidayFile can be given it as their
// translator.
const char* TranslateText(const char* text)
{
    return Texts().Translate(text);
}

// Also handed to RunStream, so that the messages about single lines come out in the same language
// as the rest.
std::string Translated(const Message& message)
{
    return Texts().Text(message);
}

// The values for %1 and %2 in the two parts of the help that name the range of years.
std::vector<std::string> Years()
{
    return { std::to_string(calendar::kFirstYear), std::to_string(calendar::kLastYear) };
}

// The form the command names; none for no command.
std::optional<CommandForm> FormOf(const std::vector<std::string>& values, bool list)
{
    if (values.empty())
        return std::nullopt;
    if (values[0] == "diff")
        return kDiffForm;
    if (values[0] == "step")
        return kStepForm;
    // One command word gives two forms, so that the options and the number of arguments can be
    // checked for each.
    if (values[0] == "holidays")
        return list ? kListForm : kPlaceForm;
    throw Malformed { { TRANSLATABLE("Velmora", "unknown command: %1"), { Quoted(values[0]) } } };
}

// Sorts the options into their fields first and judges them afterwards, because whether an option
// fits depends on the form, and the form on the command and --list. Options with a value add up in
// the order given; a flag given twice is just set again. Throws Malformed for a missing or unknown
// command and for an option that does not go with it.
CommandLine Parse(const std::vector<std::string>& given)
{
    // The first element is not read, as in argv, where it names the program. So given must not be
    // empty: subspan(1) of an empty span is undefined.
    const CommandWords words = ReadWords(std::span(given).subspan(1));
    CommandLine line;
    line.values = words.values;
    Options& options = line.options;
    for (const GivenOption& option : words.options) {
        switch (option.id) {
        case OptionId::Skip:
            options.skip.push_back(option.value);
            break;
        case OptionId::Holidays:
            options.holidays.push_back(option.value);
            break;
        case OptionId::HolidaysOf:
            options.places.push_back(option.value);
            break;
        case OptionId::InputFormat:
            options.formats.push_back(option.value);
            break;
        case OptionId::Json:
            options.json = true;
            break;
        case OptionId::IncludeEnd:
            options.includeEnd = true;
            break;
        case OptionId::List:
            options.list = true;
            break;
        case OptionId::Help:
            options.help = true;
            break;
        case OptionId::Version:
            options.version = true;
            break;
        }
    }
    // Comes before the command is looked at, so that --help works without a command and next to an
    // unknown one.
    if (options.help || options.version)
        return line;
    const std::optional<CommandForm> form = FormOf(line.values, options.list);
    if (!form)
        throw Malformed { { TRANSLATABLE("Velmora", "no command: diff, step or holidays") } };
    line.form = *form;
    // A second pass, since the form was not known in the first. The forms of an option are bits,
    // so one & tells whether this form is among them. The message names the option as it was typed
    // (word).
    for (const GivenOption& option : words.options) {
        if (!(SpecOf(option.id).forms & line.form))
            //: %1 is an option (--include-end), %2 a command (step)
            throw Malformed { { TRANSLATABLE("Velmora", "%1 does not go with %2"),
                { option.word, line.values[0] } } };
    }
    return line;
}

// The command and its arguments, which must be from least to most.
void CheckCount(const std::vector<std::string>& values, std::size_t least, std::size_t most)
{
    // The command is counted in values, hence the + 1: diff with a single date has size 2, less
    // than 2 + 1, and is refused.
    if (values.size() < least + 1)
        throw Malformed { { TRANSLATABLE("Velmora", "missing arguments to %1"), { values[0] } } };
    // Names the first word beyond the limit; with most = 2 that is values[3], the third argument.
    if (values.size() > most + 1)
        throw Malformed { { TRANSLATABLE("Velmora", "one argument too many: %1"),
            { Quoted(values[most + 1]) } } };
}

std::string Lower(std::string text)
{
    // Without the cast a byte above 127 could reach std::tolower as a negative number, which is
    // undefined.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The weekdays of --skip, by day of week (1 = Sunday ... 7 = Saturday), and whether it names the
// weekend.
struct SkipWords
{
    // Index 0 is unused, so that a day of week is its own index.
    std::array<bool, 8> days {};
    // Kept apart from days, because which days it means is known only once the places are loaded
    // (SkippedDays).
    bool weekend = false;
};

// Several --skip options add up, and a day named twice counts once. An empty part, as in
// "sat,,sun" or an empty list, matches no name and is refused as malformed.
SkipWords ReadSkipWords(const Options& options)
{
    static constexpr std::string_view kNames[]
        = { "sunday", "monday", "tuesday", "wednesday", "thursday", "friday", "saturday" };
    SkipWords skip;
    for (const std::string& list : options.skip) {
        std::string_view rest = list;
        while (true) {
            const std::size_t comma = rest.find(',');
            // Without a comma, comma is npos and substr takes all that is left.
            const std::string part(rest.substr(0, comma));
            const std::string name = Lower(std::string(Trimmed(part)));
            // 0 means no name has matched yet; no day of week has that number.
            int dayOfWeek = 0;
            for (std::size_t index = 0; index < std::size(kNames) && !dayOfWeek; ++index) {
                // Takes the full name or exactly its first three letters: "tue" matches index 2
                // and becomes day 3, while "tu" and "tues" match nothing.
                if (name == kNames[index] || (name.size() == 3 && kNames[index].starts_with(name)))
                    dayOfWeek = static_cast<int>(index) + 1;
            }
            if (dayOfWeek)
                skip.days[static_cast<std::size_t>(dayOfWeek)] = true;
            else if (name == "weekend")
                skip.weekend = true;
            else
                throw Malformed { { TRANSLATABLE("Velmora", "not a weekday: %1"),
                    { Quoted(part) } } };
            // Tested only after the part is handled, so that the last one, with no comma behind
            // it, still counts.
            if (comma == std::string_view::npos)
                break;
            rest.remove_prefix(comma + 1);
        }
    }
    return skip;
}

// The formats of -i, checked before any date is read.
const std::vector<std::string>& InputFormats(const Options& options)
{
    for (const std::string& format : options.formats) {
        if (!IsDateFormat(format))
            throw Malformed { { TRANSLATABLE("Velmora", "not a date format: %1"),
                { Quoted(format) } } };
    }
    // A reference into options, so it is valid only as long as the command line that Run holds.
    return options.formats;
}

// Why a holiday file cannot even be opened, in the system's words, before the module is asked.
void CheckOpens(const std::string& path)
{
    // O_NONBLOCK keeps the open from waiting for a writer when the path is a named pipe.
    const int file = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // errno is saved at once, before another call can change it.
    int error = file < 0 ? errno : 0;
    struct stat status
    { };
    if (file >= 0) {
        // A directory can be opened for reading, so it has to be told apart here. If fstat itself
        // fails, the file is let through and the module has to deal with it.
        if (::fstat(file, &status) == 0 && S_ISDIR(status.st_mode))
            error = EISDIR;
        ::close(file);
    }
    if (error)
        throw Failure { { "%1: %2", { OnOneLine(path), std::strerror(error) } }, kUnusableInput };
}

// The language the names of places and holidays are given in: the texts', else English.
std::string_view NamesLanguage()
{
    const std::string_view language = Texts().Language();
    return language.empty() ? "en" : language;
}

// Turns the problem LoadPlace returns into a thrown Failure with the same message and status, so
// that callers go on with a loaded place.
RegionHolidays LoadedPlace(const std::filesystem::path& folder, const std::string& code)
{
    auto place = LoadPlace(folder, code);
    if (auto* problem = std::get_if<PublicHolidayProblem>(&place))
        throw Failure { std::move(problem->message), problem->status };
    return std::move(std::get<RegionHolidays>(place));
}

// Everything a count leaves out besides the weekdays of --skip: the holidays of every file and
// of every place.
struct LeftOutHolidays
{
    HolidayDays days;
    // The code and covered years of each place, which CommandRules needs to notice a count that
    // goes beyond them.
    std::vector<CoveredPlace> places;
    unsigned restDays = 0; // of the places, a bit for each day of week (Weekend::mask)
};

// Gathers the days of all files, then of all places, in one list, and throws Failure at the first
// that cannot be used. The list is neither sorted nor rid of duplicates here: two files, or a file
// and a place, may give the same day.
LeftOutHolidays Holidays(const Options& options, std::FILE* err)
{
    // Normalised as text only, without a look at the file system; the same path serves for reading
    // and for the message.
    const std::filesystem::path module
        = paths::InstalledProgram(VELMORA_HOLIDAY_MODULE).lexically_normal();
    std::vector<calendar::SerialDay> days;
    for (const std::string& path : options.holidays) {
        CheckOpens(path);
        const HolidayFileRead read = ReadHolidayFile(path, module, TranslateText);
        if (const auto* problem = std::get_if<HolidayFileProblem>(&read)) // words naming the file
            throw Failure { { "%1", { OnOneLine(problem->text) } }, kUnusableInput };
        // A bad file is the user's input and gives kUnusableInput; a module that cannot be used is
        // part of the program's own installation and gives kUnusableFiles.
        if (const auto* problem = std::get_if<HolidayModuleProblem>(&read))
            throw Failure { { TRANSLATABLE("Velmora", "the holiday module %1 cannot be used: %2"),
                                { module.string(), OnOneLine(problem->text) } },
                kUnusableFiles };
        const HolidayFile& file = std::get<HolidayFile>(read);
        // Lines the reader passed over are only reported: the other days of the file still count
        // and the exit status stays as it is.
        for (const std::string& line : file.passedOver)
            std::fprintf(
                err, "velmora: %s: %s\n", OnOneLine(path).c_str(), OnOneLine(line).c_str());
        days.insert(days.end(), file.days.begin(), file.days.end());
    }
    LeftOutHolidays leftOut;
    const std::filesystem::path folder = PublicHolidayFolder();
    for (const std::string& code : options.places) {
        const RegionHolidays place = LoadedPlace(folder, code);
        // Takes every year the program works in, because the dates are not passed to this function
        // and those of a stream have not been read yet.
        const std::vector<calendar::SerialDay> placeDays
            = place.DaysBetween(calendar::kFirstDay, calendar::kLastDay);
        days.insert(days.end(), placeDays.begin(), placeDays.end());
        leftOut.places.push_back({ place.Code(), place.CoveredYears() });
        // A union over the places: Saturday and Sunday are 65 (bits 6 and 0), Friday and Saturday
        // 96 (bits 5 and 6), and both places together give 97, three days.
        leftOut.restDays |= place.RestDays().mask;
    }
    leftOut.days = HolidayDays(std::move(days));
    return leftOut;
}

// The weekdays left out: those of --skip, and for "weekend" the places' rest days, else Saturday
// and Sunday.
std::array<bool, 8> SkippedDays(const SkipWords& skip, unsigned restDays)
{
    std::array<bool, 8> skipped = skip.days;
    if (skip.weekend) {
        // Bit 0 is day 1, Sunday, and bit 6 is day 7, Saturday. The default applies when no place
        // gave a rest day; with a mask of 96 "weekend" means Friday and Saturday instead.
        const Weekend weekend { restDays ? restDays : 1U << 0 | 1U << 6 };
        // Only adds days, so a day named in --skip stays left out even if it is no rest day.
        for (int dayOfWeek = 1; dayOfWeek <= 7; ++dayOfWeek)
            skipped[static_cast<std::size_t>(dayOfWeek)] |= weekend.Contains(dayOfWeek);
    }
    return skipped;
}

// Says on err, once, that a count reaches past the years a place's holidays are known for.
UncoveredNotice TellUncovered(std::FILE* err)
{
    // Holds the pointer err, so that stream must stay open as long as the rules are used. That a
    // place is told only once is seen to by CommandRules, not here.
    return [err](const CoveredPlace& place) {
        //: %1 is a place's code (DE-BY), %2 and %3 the first and the last year of its data
        const Message told { TRANSLATABLE("Velmora",
                                 "%1: the public holidays are known for %2 to %3 only; the days "
                                 "outside those years are counted without them"),
            { place.code, std::to_string(place.years.first), std::to_string(place.years.last) } };
        std::fprintf(err, "velmora: %s\n", Translated(told).c_str());
    };
}

// Today, as the clock gives it.
calendar::CivilDate Today()
{
    return COleDateTime::GetCurrentTime().GetParts().date;
}

// A text that is no date and a date outside the program's years both arrive as a CommandProblem,
// each with its own status, which is passed on unchanged.
calendar::CivilDate ParseDate(const std::string& text, const std::vector<std::string>& formats)
{
    auto read = CommandDate(text, Today(), formats);
    if (auto* problem = std::get_if<CommandProblem>(&read))
        throw Failure { std::move(problem->message), problem->status };
    return std::get<calendar::CivilDate>(read);
}

// A bad step throws Malformed, so the usage is printed and the status is kMalformed; a bad date
// throws Failure and gets one line.
DateStep ParseStep(const std::string& text)
{
    const auto step = ReadStep(text);
    if (!step)
        throw Malformed { { TRANSLATABLE(
                                "Velmora", "not a step (N with d, w, m or y, such as +1y2m3d): %1"),
            { Quoted(text) } } };
    return *step;
}

// A date argument "-" reads the dates from standard input, a line at a time.
bool FromInput(const std::string& argument)
{
    return argument == "-";
}

ResultRecord::Form RecordForm(const Options& options)
{
    return options.json ? ResultRecord::Form::Json : ResultRecord::Form::Tabs;
}

// The arguments, formats and weekdays are checked before any holiday file or place is loaded, so a
// mistake in them is reported first.
ExitStatus Diff(const CommandLine& line, std::FILE* in, Output& out, std::FILE* err)
{
    const Options& options = line.options;
    CheckCount(line.values, 2, 2);
    const std::vector<std::string>& formats = InputFormats(options);
    const SkipWords skip = ReadSkipWords(options);
    // An empty entry stands for "-": diff 2026-01-01 - leaves dates[1] empty, and each line of
    // input then gives the second date.
    std::optional<calendar::CivilDate> dates[2];
    for (std::size_t i = 0; i < 2; ++i) {
        if (!FromInput(line.values[i + 1]))
            dates[i] = ParseDate(line.values[i + 1], formats);
    }
    LeftOutHolidays holidays = Holidays(options, err);
    // Can be built only now, because the rest days behind "weekend" come from the loaded places.
    // The days and places are moved out, so holidays must not be used after this.
    const CommandRules rules(SkippedDays(skip, holidays.restDays), std::move(holidays.days),
        options.includeEnd, std::move(holidays.places), TellUncovered(err));
    if (!dates[0] || !dates[1]) {
        // Today is taken once for the whole stream, so "today" means the same day in every line
        // even if the run goes past midnight.
        const StreamCommand command { StreamCommand::Kind::Diff, dates[0], dates[1], {},
            options.json, formats, Today() };
        return RunStream(command, rules, in, out, err, Translated);
    }
    const Difference d = rules.Between(*dates[0], *dates[1]);
    if (!options.json) {
        out.Write(Translated(DifferenceLines(d)));
        return kDone;
    }
    // The tab-separated form of a difference is written only by RunStream; a single one is either
    // labelled lines or JSON.
    ResultRecord record(ResultRecord::Form::Json);
    out.Write(AddDifference(record, *dates[0], *dates[1], d).Line());
    return kDone;
}

ExitStatus StepDate(const CommandLine& line, std::FILE* in, Output& out, std::FILE* err)
{
    const Options& options = line.options;
    CheckCount(line.values, 2, 2);
    const std::vector<std::string>& formats = InputFormats(options);
    const SkipWords skip = ReadSkipWords(options);
    // Read before the date, so when both are bad it is the step that is reported.
    const DateStep step = ParseStep(line.values[2]);
    const std::optional<calendar::CivilDate> date = FromInput(line.values[1])
        ? std::nullopt
        : std::optional(ParseDate(line.values[1], formats));
    LeftOutHolidays holidays = Holidays(options, err);
    // The end is never included here, as only Between looks at that setting.
    const CommandRules rules(SkippedDays(skip, holidays.restDays), std::move(holidays.days), false,
        std::move(holidays.places), TellUncovered(err));
    if (!date) {
        // Both dates stay empty: for a step, RunLine takes its date from the line.
        const StreamCommand command { StreamCommand::Kind::Step, {}, {}, step, options.json,
            formats, Today() };
        return RunStream(command, rules, in, out, err, Translated);
    }
    const auto result = rules.Stepped(*date, step);
    // Empty as soon as one part of the step fails, be it the years or the days, and nothing has
    // been written by then.
    if (!result)
        throw Failure { RangeMessage(), kOutOfRange };
    ResultRecord record(RecordForm(options));
    out.Write(record.Field("date", *result).Line());
    return kDone;
}

// A year as digits alone, within the years the program works in.
int ParseYear(const std::string& text)
{
    // from_chars alone would read "2026x" as 2026 and accept a minus sign, so every character is
    // checked first. Empty text needs its own test, since all_of is true for no characters.
    if (text.empty()
        || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        throw Failure { { TRANSLATABLE("Velmora", "not a year: %1"), { Quoted(text) } },
            kUnusableInput };
    int year = 0;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), year);
    // Digits too many for an int set ec and are reported as out of range, like any other year
    // outside the limits.
    if (read.ec != std::errc() || !calendar::InRange(year))
        throw Failure { RangeMessage(), kOutOfRange };
    return year;
}

ExitStatus PublicHolidays(const CommandLine& line, Output& out, std::FILE* err)
{
    const Options& options = line.options;
    // One record serves all rows: Line() ends a row and the next Field starts another.
    ResultRecord record(RecordForm(options));
    const std::filesystem::path folder = PublicHolidayFolder();
    if (line.form == kListForm) {
        CheckCount(line.values, 0, 0);
        auto places = LoadPlaces(folder, NamesLanguage());
        if (auto* problem = std::get_if<PublicHolidayProblem>(&places))
            throw Failure { std::move(problem->message), problem->status };
        for (const Place& place : std::get<PlaceList>(places).Places()) {
            // Stops at the first write that fails. The error is not reported here: RunCommand asks
            // Output for it after the flush and replaces the kDone below.
            if (!out.Write(record.Field("code", place.code).Field("name", place.name).Line()))
                break;
        }
        return kDone;
    }
    CheckCount(line.values, 1, 2);
    const int year = line.values.size() > 2 ? ParseYear(line.values[2]) : Today().year;
    const RegionHolidays place = LoadedPlace(folder, line.values[1]);
    // A notice and not a failure: whatever the place gives for that year is still printed and the
    // status stays kDone.
    if (!place.CoveredYears().Contains(year)) {
        //: %1 is a place's code (DE-BY), %2 and %3 the first and the last year of its data
        const Message told { TRANSLATABLE(
                                 "Velmora", "%1: the public holidays are known for %2 to %3 only"),
            { place.Code(), std::to_string(place.CoveredYears().first),
                std::to_string(place.CoveredYears().last) } };
        std::fprintf(err, "velmora: %s\n", Translated(told).c_str());
    }
    const auto holidays = place.HolidaysBetween(calendar::SerialFromCivil(year, 1, 1),
        calendar::SerialFromCivil(year, 12, 31), NamesLanguage());
    for (const PublicHoliday& holiday : holidays) {
        const calendar::CivilDate date = calendar::CivilFromSerial(holiday.day);
        if (!out.Write(record.Field("date", date).Field("name", holiday.name).Line()))
            break;
    }
    return kDone;
}

void PrintHelp(Output& out)
{
    const std::vector<std::string> years = Years();
    const std::string parts[] = {
        Usage(TranslateText),
        Texts().Translate(kHelpCommands),
        OptionsHelp(TranslateText),
        Translated({ kHelpDates, years }),
        Translated({ kHelpStreams, { std::to_string(LineReader::kLongestLine) } }),
        Texts().Translate(kHelpLanguages),
        Translated({ kHelpExitStatus, years }),
    };
    // The newline goes before every part but the first, which sets the parts apart by an empty
    // line.
    for (std::size_t i = 0; i < std::size(parts); ++i)
        out.Write((i > 0 ? "\n" : "") + parts[i]);
}

void PrintVersion(Output& out)
{
    // Fixed English text that does not go through Texts, so it is the same in every language.
    out.Write(std::string("velmora ") + kVersion + "\nCopyright (C) 2026 " + kAuthors
        + "\nLicense GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
          "This is free software: you are free to change and redistribute it.\n"
          "There is NO WARRANTY, to the extent permitted by law.\n");
}

// The one place where Malformed and Failure are caught; any other exception goes on to the caller
// of RunCommand. Help wins over version when both are given.
ExitStatus Run(const std::vector<std::string>& given, std::FILE* in, Output& out, std::FILE* err)
{
    try {
        const CommandLine line = Parse(given);
        if (line.options.help) {
            PrintHelp(out);
            return kDone;
        }
        if (line.options.version) {
            PrintVersion(out);
            return kDone;
        }
        switch (line.form) {
        case kDiffForm:
            return Diff(line, in, out, err);
        case kStepForm:
            return StepDate(line, in, out, err);
        case kPlaceForm:
        case kListForm:
            return PublicHolidays(line, out, err);
        // FormOf never returns this form, so it remains only for help and version, which have
        // returned above.
        case kAloneForm:
            break;
        }
        return kDone;
    } catch (const Malformed& malformed) {
        std::fprintf(err, "velmora: %s\n%s", Translated(malformed.message).c_str(),
            Usage(TranslateText).c_str());
        return kMalformed;
    } catch (const Failure& failure) {
        // No usage follows, since the command line itself was well formed.
        std::fprintf(err, "velmora: %s\n", Translated(failure.message).c_str());
        return failure.status;
    }
}

// Says why the output could not be written, unless it went to a pipe no longer read.
int WriteFailed(int error, std::FILE* err)
{
    // EPIPE comes when the reader has left early, as with head, and is seen only where SIGPIPE
    // does not end the process first. It stays silent but still gives kCannotReadWrite.
    if (error != EPIPE) {
        //: %1 is the system's reason
        const Message failed { TRANSLATABLE("Velmora", "write error: %1"),
            { std::strerror(error) } };
        std::fprintf(err, "velmora: %s\n", Translated(failed).c_str());
    }
    return kCannotReadWrite;
}

} // namespace

const CommandTexts& Texts()
{
    // Built by the first call and kept until the process ends, so the returned reference stays
    // valid.
    static const CommandTexts texts = CommandTexts::ForEnvironment();
    return texts;
}

int RunCommand(const std::vector<std::string>& given, std::FILE* in, std::FILE* out, std::FILE* err)
{
    Output output(out);
    const ExitStatus status = Run(given, in, output, err);
    // Has the last word over the status: a command that ended with kDone, or with an error of its
    // own, still gives kCannotReadWrite when its output was lost.
    if (!output.Flush())
        return WriteFailed(output.Error(), err);
    return status;
}

int CloseOutput(std::FILE* out, std::FILE* err, int status)
{
    // Cleared so that an old error is not named as the reason if fclose fails without setting one;
    // EIO is used then.
    errno = 0;
    // fclose stands first in the condition so that out is closed whatever the status. If status is
    // already kCannotReadWrite, a failing close adds no second message.
    if (std::fclose(out) == 0 || status == kCannotReadWrite)
        return status;
    return WriteFailed(errno ? errno : EIO, err);
}
