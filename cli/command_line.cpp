#include "command_line.h"

#include "date_commands.h"
#include "date_engine.h"
#include "date_text.h"
#include "difference_lines.h"
#include "holiday_file.h"
#include "program_text.h"

#include <QCommandLineParser>
#include <QFile>
#include <QRegularExpression>

#include <array>
#include <climits>
#include <optional>

namespace {

constexpr const char* kRangeMessage = CDateEngine::kRangeMessage;

constexpr const char* kUsage = QT_TRANSLATE_NOOP("Velmora",
    "Usage: velmora diff FROM TO [--skip DAYS] [--holidays FILE] [--include-end] [--json]\n"
    "                    [-i FORMAT]\n"
    "       velmora step DATE STEP [--skip DAYS] [--holidays FILE] [--json] [-i FORMAT]\n"
    "       velmora --help | --version\n");

// The help in parts, so that a change to one leaves the translations of the others.
constexpr const char* kHelpTexts[] = {
    QT_TRANSLATE_NOOP("Velmora",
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
    QT_TRANSLATE_NOOP("Velmora",
        "Dates run from 1752-01-01 to 9999-12-31, written 2026-12-16, 20261216 or\n"
        "2026/12/16, or as today, yesterday or tomorrow. -i FORMAT reads dates written\n"
        "otherwise: %d the day, %m the month, %b its English name, %Y the year, such as\n"
        "-i %d.%m.%Y; it may be given more than once. DAYS is a comma list of weekdays left\n"
        "out of the day counts and of stepping by days, by their English names or first\n"
        "three letters, in any case: sat,sun or Monday; --skip may be given more than once.\n"
        "FILE is an iCalendar file (.ics) whose holidays are left out as the skipped\n"
        "weekdays are. Options may stand before or after the command and its arguments.\n"),
    QT_TRANSLATE_NOOP("Velmora",
        "A date - reads dates from standard input, one a line, two for diff - - (apart by a\n"
        "tab, a comma or blanks), and prints a line for each: for diff the two dates and\n"
        "the ten results, tab-separated; for step the date; with --json, one object a line.\n"
        "A bad line is named on the error output and leaves an empty line; the exit status\n"
        "is the worst of all lines.\n"),
    QT_TRANSLATE_NOOP("Velmora",
        "Exit status: 0 done, 1 a date outside 1752 to 9999, 2 a malformed command line.\n"),
};

// A command line that cannot be run, and the argument to blame.
struct Malformed
{
    QString message;
};

// A date the window cannot hold.
struct OutOfRange
{ };

// Today, as the clock gives it.
calendar::CivilDate Today()
{
    return COleDateTime::GetCurrentTime().GetParts().date;
}

calendar::CivilDate ParseDate(const QString& text, const std::vector<std::string>& formats)
{
    const auto read = CommandDate(text.toStdString(), Today(), formats);
    if (const auto* problem = std::get_if<CommandProblem>(&read)) {
        if (problem->code == 1)
            throw OutOfRange {};
        throw Malformed { ProgramText(problem->message) };
    }
    return std::get<calendar::CivilDate>(read);
}

// The weekdays to skip, by day of week (1 = Sunday ... 7 = Saturday).
std::array<bool, 8> ParseSkippedDays(const QString& text)
{
    static const QStringList names = { QStringLiteral("sunday"), QStringLiteral("monday"),
        QStringLiteral("tuesday"), QStringLiteral("wednesday"), QStringLiteral("thursday"),
        QStringLiteral("friday"), QStringLiteral("saturday") };
    std::array<bool, 8> skipped {};
    for (const QString& part : text.split(u',')) {
        const QString name = part.trimmed().toLower();
        int dayOfWeek = 0;
        for (int index = 0; index < names.size() && !dayOfWeek; ++index) {
            if (name == names[index] || (name.size() == 3 && names[index].startsWith(name)))
                dayOfWeek = index + 1;
        }
        if (!dayOfWeek)
            throw Malformed {
                ProgramText(QT_TRANSLATE_NOOP("Velmora", "not a weekday: %1")).arg(part)
            };
        skipped[static_cast<std::size_t>(dayOfWeek)] = true;
    }
    return skipped;
}

DateStep ParseStep(const QString& text)
{
    const auto step = ReadStep(text.toStdString());
    if (!step)
        throw Malformed { ProgramText(
            QT_TRANSLATE_NOOP("Velmora", "not a step (N with d, w, m or y, such as +1y2m3d): %1"))
                              .arg(text) };
    return *step;
}

// A negative step such as -2w is an argument, not an option: shielded from the parser, which
// would read it as the options -2 and -w, and unshielded after.
const QString kShield = QStringLiteral("\x01");

QStringList Shielded(const QStringList& arguments)
{
    static const QRegularExpression negative(QStringLiteral("^-[0-9]"));
    QStringList shielded;
    for (const QString& argument : arguments)
        shielded << (negative.match(argument).hasMatch() ? kShield + argument : argument);
    return shielded;
}

QString Unshielded(QString argument)
{
    return argument.startsWith(kShield) ? argument.mid(kShield.size()) : argument;
}

const QCommandLineOption kSkip(QStringLiteral("skip"), QString(), QStringLiteral("DAYS"));
const QCommandLineOption kHolidays(QStringLiteral("holidays"), QString(), QStringLiteral("FILE"));
const QCommandLineOption kJson(QStringLiteral("json"));
const QCommandLineOption kIncludeEnd(QStringLiteral("include-end"));
const QCommandLineOption kHelp(QStringList { QStringLiteral("h"), QStringLiteral("help") });
const QCommandLineOption kVersion(QStringLiteral("version"));
const QCommandLineOption kInputFormat(
    QStringList { QStringLiteral("i"), QStringLiteral("input-format") }, QString(),
    QStringLiteral("FORMAT"));

// Every option, wherever it stands; the positional arguments, the command first.
QStringList Parse(QCommandLineParser& parser, const QStringList& arguments)
{
    parser.addOptions({ kSkip, kHolidays, kJson, kIncludeEnd, kHelp, kVersion, kInputFormat });
    if (!parser.parse(Shielded(arguments)))
        throw Malformed { parser.errorText() };
    QStringList values = parser.positionalArguments();
    for (QString& value : values)
        value = Unshielded(value);
    return values;
}

// The command and its arguments, which must be as many as it takes.
void CheckCount(const QStringList& values, int arguments)
{
    if (values.size() < arguments + 1)
        throw Malformed {
            ProgramText(QT_TRANSLATE_NOOP("Velmora", "missing arguments to %1")).arg(values.front())
        };
    if (values.size() > arguments + 1)
        throw Malformed { ProgramText(QT_TRANSLATE_NOOP("Velmora", "one argument too many: %1"))
                              .arg(values.back()) };
}

// The weekdays of --skip, checked before anything is calculated.
std::array<bool, 8> SkippedDays(const QCommandLineParser& parser)
{
    return parser.isSet(kSkip) ? ParseSkippedDays(parser.values(kSkip).join(u','))
                               : std::array<bool, 8> {};
}

// The program's arguments: as the system handed them over, and as text.
struct Arguments
{
    explicit Arguments(const std::vector<std::string>& given) : bytes(given)
    {
        for (const std::string& argument : given)
            text << QString::fromLocal8Bit(argument);
    }
    // The bytes given for an option's value: a file name need not be text.
    std::string ValueBytes(const QCommandLineOption& option, const QString& value) const
    {
        const QString flag = QStringLiteral("--") + option.names().front();
        for (qsizetype i = 1; i < text.size(); ++i) {
            if (text[i] == flag && i + 1 < text.size() && text[i + 1] == value)
                return bytes[static_cast<std::size_t>(i + 1)];
            if (text[i] == flag + u'=' + value)
                return bytes[static_cast<std::size_t>(i)].substr(
                    static_cast<std::size_t>(flag.size()) + 1);
        }
        return QFile::encodeName(value).toStdString();
    }

    std::vector<std::string> bytes;
    QStringList text;
};

// The formats of -i, checked before any date is read.
std::vector<std::string> InputFormats(const QCommandLineParser& parser)
{
    std::vector<std::string> formats;
    for (const QString& format : parser.values(kInputFormat)) {
        if (!IsDateFormat(format.toStdString()))
            throw Malformed {
                ProgramText(QT_TRANSLATE_NOOP("Velmora", "not a date format: %1")).arg(format)
            };
        formats.push_back(format.toStdString());
    }
    return formats;
}

// The holidays of --holidays, all of them left out as the window does with its box checked.
HolidayDays Holidays(const QCommandLineParser& parser, const Arguments& arguments)
{
    if (!parser.isSet(kHolidays))
        return HolidayDays();
    const QString path = parser.value(kHolidays);
    const auto text = ReadHolidayText(arguments.ValueBytes(kHolidays, path));
    if (const auto* error = std::get_if<HolidayFileError>(&text))
        throw Malformed { QStringLiteral("%1: %2").arg(path, ProgramText(error->message)) };
    auto parsed = ParseHolidays(std::get<std::string>(text));
    if (const auto* error = std::get_if<HolidayFileError>(&parsed))
        throw Malformed { QStringLiteral("%1: %2").arg(path, ProgramText(error->message)) };
    return HolidayDays(DaysOf(std::get<ReadHolidays>(parsed).list.events));
}

// The text of a message in the user's language.
std::string Translated(const Message& message)
{
    return ProgramText(message).toStdString();
}

// A date argument "-" reads the dates from standard input, a line at a time.
bool FromInput(const QString& argument)
{
    return argument == QLatin1String("-");
}

int Diff(const QCommandLineParser& parser, const QStringList& values, const Arguments& arguments,
    std::FILE* in, std::FILE* out, std::FILE* err)
{
    CheckCount(values, 2);
    const std::vector<std::string> formats = InputFormats(parser);
    std::optional<calendar::CivilDate> dates[2];
    for (int i = 0; i < 2; ++i) {
        if (!FromInput(values[i + 1]))
            dates[i] = ParseDate(values[i + 1], formats);
    }
    CommandRules rules(SkippedDays(parser), Holidays(parser, arguments), parser.isSet(kIncludeEnd));
    if (!dates[0] || !dates[1]) {
        const StreamCommand command { StreamCommand::Kind::Diff, dates[0], dates[1], {},
            parser.isSet(kJson), formats, Today() };
        return RunStream(command, rules, in, out, err, Translated);
    }
    const Difference d = rules.Between(*dates[0], *dates[1]);
    if (!parser.isSet(kJson)) {
        std::fputs(qPrintable(ProgramText(DifferenceLines(d))), out);
        return 0;
    }
    std::fprintf(out,
        "{\"days\": %d, \"weeks\": [%d, %d], \"months\": [%d, %d], \"years\": [%d, %d, %d], "
        "\"dayOfYear\": [%d, %d]}\n",
        d.days, d.weeks, d.weekDays, d.months, d.monthDays, d.years, d.yearMonths, d.yearDays,
        d.dayOfYear1, d.dayOfYear2);
    return 0;
}

int StepDate(const QCommandLineParser& parser, const QStringList& values,
    const Arguments& arguments, std::FILE* in, std::FILE* out, std::FILE* err)
{
    CheckCount(values, 2);
    const std::vector<std::string> formats = InputFormats(parser);
    const std::optional<calendar::CivilDate> date
        = FromInput(values[1]) ? std::nullopt : std::optional(ParseDate(values[1], formats));
    const DateStep step = ParseStep(values[2]);
    CommandRules rules(SkippedDays(parser), Holidays(parser, arguments), false);
    if (!date) {
        const StreamCommand command { StreamCommand::Kind::Step, {}, {}, step, parser.isSet(kJson),
            formats, Today() };
        return RunStream(command, rules, in, out, err, Translated);
    }
    const auto result = rules.Stepped(*date, step);
    if (!result)
        throw OutOfRange {};
    std::fprintf(out, parser.isSet(kJson) ? "{\"date\": \"%04d-%02d-%02d\"}\n" : "%04d-%02d-%02d\n",
        result->year, result->month, result->day);
    return 0;
}

} // namespace

bool IsCommand(const QStringList& arguments)
{
    static const QStringList commandOptions = { QStringLiteral("h"), QStringLiteral("help"),
        QStringLiteral("version"), QStringLiteral("json"), QStringLiteral("skip"),
        QStringLiteral("holidays"), QStringLiteral("i"), QStringLiteral("input-format") };
    // Qt's own options for a window that take a value: their values are no command words.
    static const QStringList windowOptionsWithValue
        = { QStringLiteral("platform"), QStringLiteral("display"), QStringLiteral("style"),
              QStringLiteral("stylesheet"), QStringLiteral("geometry"),
              QStringLiteral("qwindowgeometry"), QStringLiteral("qwindowtitle"),
              QStringLiteral("qwindowicon"), QStringLiteral("platformpluginpath"),
              QStringLiteral("platformtheme"), QStringLiteral("plugin"), QStringLiteral("session"),
              QStringLiteral("name"), QStringLiteral("title"), QStringLiteral("visual") };
    for (qsizetype at = 1; at < arguments.size(); ++at) {
        const QString& argument = arguments[at];
        if (!argument.startsWith(u'-'))
            return true; // a command, or a word that no window takes
        const QString name
            = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1).section(u'=', 0, 0);
        if (commandOptions.contains(name))
            return true;
        if (windowOptionsWithValue.contains(name) && !argument.contains(u'='))
            ++at;
    }
    return false;
}

int RunCommand(const std::vector<std::string>& given, std::FILE* in, std::FILE* out, std::FILE* err)
{
    try {
        const Arguments arguments(given);
        QCommandLineParser parser;
        const QStringList values = Parse(parser, arguments.text);
        if (parser.isSet(kHelp)) {
            std::fputs(qPrintable(ProgramText(kUsage)), out);
            for (const char* text : kHelpTexts)
                std::fprintf(out, "\n%s", qPrintable(ProgramText(text)));
            return 0;
        }
        if (parser.isSet(kVersion)) {
            std::fprintf(out, "velmora 1.2\n");
            return 0;
        }
        const QString command = values.value(0);
        if (command == QLatin1String("diff"))
            return Diff(parser, values, arguments, in, out, err);
        if (command == QLatin1String("step"))
            return StepDate(parser, values, arguments, in, out, err);
        if (command.isEmpty())
            throw Malformed { ProgramText(
                QT_TRANSLATE_NOOP("Velmora", "no command: diff or step")) };
        throw Malformed {
            ProgramText(QT_TRANSLATE_NOOP("Velmora", "unknown command: %1")).arg(command)
        };
    } catch (const Malformed& malformed) {
        std::fprintf(
            err, "velmora: %s\n%s", qPrintable(malformed.message), qPrintable(ProgramText(kUsage)));
        return 2;
    } catch (const OutOfRange&) {
        std::fprintf(err, "velmora: %s\n", qPrintable(ProgramText(kRangeMessage)));
        return 1;
    }
}
