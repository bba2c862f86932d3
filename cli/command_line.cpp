#include "command_line.h"

#include "command_texts.h"
#include "date_commands.h"
#include "date_text.h"
#include "difference_lines.h"
#include "holiday_days.h"
#include "ole_date_time.h"
#include "paths.h"
#include "version.h"

#include <getopt.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

namespace {

constexpr const char* kUsage = TRANSLATABLE("Velmora",
    "Usage: velmora diff FROM TO [--skip DAYS] [--holidays FILE] [--include-end] [--json]\n"
    "                    [-i FORMAT]\n"
    "       velmora step DATE STEP [--skip DAYS] [--holidays FILE] [--json] [-i FORMAT]\n"
    "       velmora --help | --version\n");

// The help in parts, so that a change to one leaves the translations of the others.
constexpr const char* kHelpTexts[] = {
    TRANSLATABLE("Velmora",
        "Without a command, velmora opens its window. With one, it prints what the window\n"
        "would show and exits.\n"
        "\n"
        "  velmora diff FROM TO\n"
        "      How far apart the two dates are: in days, in weeks and days, in months and\n"
        "      days, in years, months and days, and the day of the year of each. With\n"
        "      --include-end, through the later date, as if it were a day later. With\n"
        "      --json, one object: days, weeks, months, years and dayOfYear.\n"
        "  velmora step DATE STEP\n"
        "      The date STEP after DATE, or before it for a negative STEP, as Later and Ago\n"
        "      give it when both dates are DATE. STEP is a number of days (d, the default),\n"
        "      weeks (w), months (m) or years (y), or several: +1y2m3d steps by years, then\n"
        "      months, then days. With --json, one object: date.\n"),
    TRANSLATABLE("Velmora",
        "Dates run from 1752-01-01 to 9999-12-31, written 2026-12-16, 20261216 or\n"
        "2026/12/16, or as today, yesterday or tomorrow. -i FORMAT reads dates written\n"
        "otherwise: %d the day, %m the month, %b its English name, %Y the year, such as\n"
        "-i %d.%m.%Y; it may be given more than once. DAYS is a comma list of weekdays left\n"
        "out of the day counts and of stepping by days, by their English names or first\n"
        "three letters, in any case: sat,sun or Monday; --skip may be given more than once.\n"
        "FILE is an iCalendar file (.ics) whose holidays are left out as the skipped\n"
        "weekdays are. Options may stand before or after the command and its arguments.\n"),
    TRANSLATABLE("Velmora",
        "The events of FILE that cannot be followed are named on the error output, a line\n"
        "for each kind; --holidays may be given more than once.\n"),
    TRANSLATABLE("Velmora",
        "A date - reads dates from standard input, one a line, two for diff - - (apart by a\n"
        "tab, a comma or blanks), and prints a line for each: for diff the two dates and\n"
        "the ten results, tab-separated; for step the date; with --json, one object a line.\n"
        "A bad line is named on the error output and leaves an empty line; the exit status\n"
        "is the worst of all lines.\n"),
    TRANSLATABLE("Velmora",
        "The labels of diff's results are in the user's language; the lines of a date -\n"
        "and --json are the same in every language: scripts should read those.\n"),
    TRANSLATABLE("Velmora",
        "Exit status: 0 done, 1 a date outside 1752 to 9999, 2 a malformed command line,\n"
        "3 the holiday module cannot be used.\n"),
};

// A command line that cannot be run, and what to blame.
struct Malformed
{
    Message message;
};

// A date the window cannot hold.
struct OutOfRange
{ };

// The holiday module is missing, damaged or made for another version.
struct ModuleUnusable
{
    Message message;
};

// What the options asked for.
struct Options
{
    std::vector<std::string> skip;     // each a comma list of weekdays
    std::vector<std::string> holidays; // files' names, as bytes
    std::vector<std::string> formats;
    bool json = false;
    bool includeEnd = false;
    bool help = false;
    bool version = false;
};

// The program's words: the options read wherever they stand, the command and its arguments.
struct CommandLine
{
    Options options;
    std::vector<std::string> values; // the command first
};

enum OptionId {
    kSkip = 256,
    kHolidays,
    kJson,
    kIncludeEnd,
    kVersionOption,
};

// A negative step such as -2w is an argument, not an option: shielded from the parser, which
// would read it as the options -2 and -w, and unshielded after.
constexpr char kShield = '\x01';

bool IsNegativeNumber(const std::string& word)
{
    return word.size() > 1 && word[0] == '-' && std::isdigit(static_cast<unsigned char>(word[1]));
}

CommandLine Parse(const std::vector<std::string>& given)
{
    std::vector<std::string> words;
    for (const std::string& word : given)
        words.push_back(IsNegativeNumber(word) ? kShield + word : word);
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    static const option kLongOptions[] = {
        { "skip", required_argument, nullptr, kSkip },
        { "holidays", required_argument, nullptr, kHolidays },
        { "json", no_argument, nullptr, kJson },
        { "include-end", no_argument, nullptr, kIncludeEnd },
        { "help", no_argument, nullptr, 'h' },
        { "version", no_argument, nullptr, kVersionOption },
        { "input-format", required_argument, nullptr, 'i' },
        { nullptr, 0, nullptr, 0 },
    };
    CommandLine line;
    Options& options = line.options;
    const int count = static_cast<int>(words.size());
    optind = 0; // from the start, also when run before
    opterr = 0; // its messages are ours
    for (int id; (id = ::getopt_long(count, argv.data(), ":hi:", kLongOptions, nullptr)) != -1;) {
        const std::string value = optarg ? optarg : "";
        switch (id) {
        case kSkip:
            options.skip.push_back(value);
            break;
        case kHolidays:
            options.holidays.push_back(value);
            break;
        case 'i':
            options.formats.push_back(value);
            break;
        case kJson:
            options.json = true;
            break;
        case kIncludeEnd:
            options.includeEnd = true;
            break;
        case 'h':
            options.help = true;
            break;
        case kVersionOption:
            options.version = true;
            break;
        case ':':
            throw Malformed { { TRANSLATABLE("Velmora", "missing value after %1"),
                { argv[static_cast<std::size_t>(optind - 1)] } } };
        default:
            throw Malformed { { TRANSLATABLE("Velmora", "unknown option: %1"),
                { argv[static_cast<std::size_t>(optind - 1)] } } };
        }
    }
    for (int at = optind; at < count; ++at) {
        std::string value = argv[static_cast<std::size_t>(at)];
        if (!value.empty() && value[0] == kShield)
            value.erase(0, 1);
        line.values.push_back(value);
    }
    return line;
}

// The command and its arguments, which must be as many as it takes.
void CheckCount(const std::vector<std::string>& values, std::size_t arguments)
{
    if (values.size() < arguments + 1)
        throw Malformed { { TRANSLATABLE("Velmora", "missing arguments to %1"), { values[0] } } };
    if (values.size() > arguments + 1)
        throw Malformed { { TRANSLATABLE("Velmora", "one argument too many: %1"),
            { values.back() } } };
}

std::string Lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The weekdays of --skip, by day of week (1 = Sunday ... 7 = Saturday).
std::array<bool, 8> SkippedDays(const Options& options)
{
    static constexpr std::string_view kNames[]
        = { "sunday", "monday", "tuesday", "wednesday", "thursday", "friday", "saturday" };
    std::array<bool, 8> skipped {};
    for (const std::string& list : options.skip) {
        std::string_view rest = list;
        while (true) {
            const std::size_t comma = rest.find(',');
            const std::string part(rest.substr(0, comma));
            const std::string name = Lower(std::string(Trimmed(part)));
            int dayOfWeek = 0;
            for (std::size_t index = 0; index < std::size(kNames) && !dayOfWeek; ++index) {
                if (name == kNames[index] || (name.size() == 3 && kNames[index].starts_with(name)))
                    dayOfWeek = static_cast<int>(index) + 1;
            }
            if (!dayOfWeek)
                throw Malformed { { TRANSLATABLE("Velmora", "not a weekday: %1"), { part } } };
            skipped[static_cast<std::size_t>(dayOfWeek)] = true;
            if (comma == std::string_view::npos)
                break;
            rest.remove_prefix(comma + 1);
        }
    }
    return skipped;
}

// The formats of -i, checked before any date is read.
const std::vector<std::string>& InputFormats(const Options& options)
{
    for (const std::string& format : options.formats) {
        if (!IsDateFormat(format))
            throw Malformed { { TRANSLATABLE("Velmora", "not a date format: %1"), { format } } };
    }
    return options.formats;
}

const char* TranslateText(const char* text)
{
    return Texts().Translate(text);
}

// The holidays of every --holidays file, all of them left out as the window does with its box
// checked. What a file passes over is said on err, a line for each kind.
HolidayDays Holidays(const Options& options, std::FILE* err)
{
    const std::filesystem::path module
        = paths::InstalledProgram(VELMORA_HOLIDAY_MODULE).lexically_normal();
    std::vector<calendar::SerialDay> days;
    for (const std::string& path : options.holidays) {
        const HolidayFileRead read = ReadHolidayFile(path, module, TranslateText);
        if (const auto* problem = std::get_if<HolidayFileProblem>(&read)) // words naming the file
            throw Malformed { { "%1", { problem->text } } };
        if (const auto* problem = std::get_if<HolidayModuleProblem>(&read))
            throw ModuleUnusable { { TRANSLATABLE(
                                         "Velmora", "the holiday module %1 cannot be used: %2"),
                { module.string(), problem->text } } };
        const HolidayFile& file = std::get<HolidayFile>(read);
        for (const std::string& line : file.passedOver)
            std::fprintf(err, "velmora: %s: %s\n", path.c_str(), line.c_str());
        days.insert(days.end(), file.days.begin(), file.days.end());
    }
    return HolidayDays(std::move(days));
}

// Today, as the clock gives it.
calendar::CivilDate Today()
{
    return COleDateTime::GetCurrentTime().GetParts().date;
}

calendar::CivilDate ParseDate(const std::string& text, const std::vector<std::string>& formats)
{
    const auto read = CommandDate(text, Today(), formats);
    if (const auto* problem = std::get_if<CommandProblem>(&read)) {
        if (problem->code == 1)
            throw OutOfRange {};
        throw Malformed { problem->message };
    }
    return std::get<calendar::CivilDate>(read);
}

DateStep ParseStep(const std::string& text)
{
    const auto step = ReadStep(text);
    if (!step)
        throw Malformed { { TRANSLATABLE(
                                "Velmora", "not a step (N with d, w, m or y, such as +1y2m3d): %1"),
            { text } } };
    return *step;
}

std::string Translated(const Message& message)
{
    return Texts().Text(message);
}

// A date argument "-" reads the dates from standard input, a line at a time.
bool FromInput(const std::string& argument)
{
    return argument == "-";
}

int Diff(const CommandLine& line, std::FILE* in, std::FILE* out, std::FILE* err)
{
    const Options& options = line.options;
    CheckCount(line.values, 2);
    const std::vector<std::string>& formats = InputFormats(options);
    std::optional<calendar::CivilDate> dates[2];
    for (std::size_t i = 0; i < 2; ++i) {
        if (!FromInput(line.values[i + 1]))
            dates[i] = ParseDate(line.values[i + 1], formats);
    }
    CommandRules rules(SkippedDays(options), Holidays(options, err), options.includeEnd);
    if (!dates[0] || !dates[1]) {
        const StreamCommand command { StreamCommand::Kind::Diff, dates[0], dates[1], {},
            options.json, formats, Today() };
        return RunStream(command, rules, in, out, err, Translated);
    }
    const Difference d = rules.Between(*dates[0], *dates[1]);
    if (!options.json) {
        std::fputs(Texts().Text(DifferenceLines(d)).c_str(), out);
        return 0;
    }
    std::fprintf(out,
        "{\"days\": %d, \"weeks\": [%d, %d], \"months\": [%d, %d], \"years\": [%d, %d, %d], "
        "\"dayOfYear\": [%d, %d]}\n",
        d.days, d.weeks, d.weekDays, d.months, d.monthDays, d.years, d.yearMonths, d.yearDays,
        d.dayOfYear1, d.dayOfYear2);
    return 0;
}

int StepDate(const CommandLine& line, std::FILE* in, std::FILE* out, std::FILE* err)
{
    const Options& options = line.options;
    CheckCount(line.values, 2);
    const std::vector<std::string>& formats = InputFormats(options);
    const std::optional<calendar::CivilDate> date = FromInput(line.values[1])
        ? std::nullopt
        : std::optional(ParseDate(line.values[1], formats));
    const DateStep step = ParseStep(line.values[2]);
    CommandRules rules(SkippedDays(options), Holidays(options, err), false);
    if (!date) {
        const StreamCommand command { StreamCommand::Kind::Step, {}, {}, step, options.json,
            formats, Today() };
        return RunStream(command, rules, in, out, err, Translated);
    }
    const auto result = rules.Stepped(*date, step);
    if (!result)
        throw OutOfRange {};
    std::fprintf(out, options.json ? "{\"date\": \"%04d-%02d-%02d\"}\n" : "%04d-%02d-%02d\n",
        result->year, result->month, result->day);
    return 0;
}

} // namespace

const CommandTexts& Texts()
{
    static const CommandTexts texts = CommandTexts::ForEnvironment();
    return texts;
}

bool IsCommand(std::span<const std::string> arguments)
{
    static constexpr std::string_view kCommandOptions[]
        = { "h", "help", "version", "json", "skip", "holidays", "i", "input-format" };
    // Qt's own options for a window that take a value: their values are no command words.
    static constexpr std::string_view kWindowOptionsWithValue[] = { "platform", "display", "style",
        "stylesheet", "geometry", "qwindowgeometry", "qwindowtitle", "qwindowicon",
        "platformpluginpath", "platformtheme", "plugin", "session", "name", "title", "visual" };
    const auto contains = [](std::span<const std::string_view> names, std::string_view name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    for (std::size_t at = 1; at < arguments.size(); ++at) {
        const std::string_view argument = arguments[at];
        if (!argument.starts_with('-'))
            return true; // a command, or a word that no window takes
        std::string_view name = argument.substr(argument.starts_with("--") ? 2 : 1);
        const bool withValue = name.find('=') != std::string_view::npos;
        name = name.substr(0, name.find('='));
        if (contains(kCommandOptions, name))
            return true;
        if (contains(kWindowOptionsWithValue, name) && !withValue)
            ++at;
    }
    return false;
}

int RunCommand(const std::vector<std::string>& given, std::FILE* in, std::FILE* out, std::FILE* err)
{
    try {
        const CommandLine line = Parse(given);
        if (line.options.help) {
            std::fputs(Texts().Translate(kUsage), out);
            for (const char* text : kHelpTexts)
                std::fprintf(out, "\n%s", Texts().Translate(text));
            return 0;
        }
        if (line.options.version) {
            std::fprintf(out,
                "velmora %s\n"
                "Copyright (C) 2026 Velmora's authors\n"
                "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
                "This is free software: you are free to change and redistribute it.\n"
                "There is NO WARRANTY, to the extent permitted by law.\n",
                kVersion);
            return 0;
        }
        const std::string command = line.values.empty() ? std::string() : line.values[0];
        if (command == "diff")
            return Diff(line, in, out, err);
        if (command == "step")
            return StepDate(line, in, out, err);
        if (command.empty())
            throw Malformed { { TRANSLATABLE("Velmora", "no command: diff or step") } };
        throw Malformed { { TRANSLATABLE("Velmora", "unknown command: %1"), { command } } };
    } catch (const Malformed& malformed) {
        std::fprintf(err, "velmora: %s\n%s", Texts().Text(malformed.message).c_str(),
            Texts().Translate(kUsage));
        return 2;
    } catch (const OutOfRange&) {
        std::fprintf(err, "velmora: %s\n", Texts().Translate(kRangeMessage));
        return 1;
    } catch (const ModuleUnusable& unusable) {
        std::fprintf(err, "velmora: %s\n", Texts().Text(unusable.message).c_str());
        return 3;
    }
}
