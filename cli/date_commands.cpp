#include "date_commands.h"

#include <algorithm>
#include <cstdlib>
#include <unistd.h>

namespace {

using calendar::CivilDate;

COleDateTime Midnight(const CivilDate& date)
{
    return COleDateTime(date.year, date.month, date.day, 0, 0, 0);
}

std::string IsoText(const CivilDate& date)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

std::string_view Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Two dates of a line, apart by a tab, else a comma, else blanks.
std::pair<std::string_view, std::string_view> TwoFields(std::string_view line)
{
    std::size_t at = line.find('\t');
    std::size_t length = 1;
    if (at == std::string_view::npos)
        at = line.find(',');
    if (at == std::string_view::npos) {
        const std::string_view trimmed = Trimmed(line);
        at = trimmed.find_first_of(" ");
        if (at == std::string_view::npos)
            return { trimmed, {} };
        return { trimmed.substr(0, at), Trimmed(trimmed.substr(at)) };
    }
    return { Trimmed(line.substr(0, at)), Trimmed(line.substr(at + length)) };
}

void PrintDifference(
    std::FILE* out, const CDateEngine& e, const CivilDate& from, const CivilDate& to, bool json)
{
    const std::string first = IsoText(from);
    const std::string second = IsoText(to);
    if (json) {
        std::fprintf(out,
            "{\"from\": \"%s\", \"to\": \"%s\", \"days\": %d, \"weeks\": [%d, %d], "
            "\"months\": [%d, %d], \"years\": [%d, %d, %d], \"dayOfYear\": [%d, %d]}\n",
            first.c_str(), second.c_str(), e.m_nDays, e.m_nWeeks, e.m_nWeekDays, e.m_nMonths,
            e.m_nMonthDays, e.m_nYears, e.m_nYearMonths, e.m_nYearDays, e.m_nDayOfYear1,
            e.m_nDayOfYear2);
    } else {
        std::fprintf(out, "%s\t%s\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d\n", first.c_str(),
            second.c_str(), e.m_nDays, e.m_nWeeks, e.m_nWeekDays, e.m_nMonths, e.m_nMonthDays,
            e.m_nYears, e.m_nYearMonths, e.m_nYearDays, e.m_nDayOfYear1, e.m_nDayOfYear2);
    }
}

// Runs the command on one line; what is wrong with it otherwise.
std::optional<CommandProblem> RunLine(
    const StreamCommand& command, CommandEngine& engine, std::string_view line, std::FILE* out)
{
    const auto date = [&](std::string_view text) {
        return CommandDate(Trimmed(text), command.today, command.formats);
    };
    if (command.kind == StreamCommand::Kind::Step) {
        const auto read = date(line);
        if (const auto* problem = std::get_if<CommandProblem>(&read))
            return *problem;
        const auto stepped = Stepped(engine, std::get<CivilDate>(read), command.step);
        if (!stepped)
            return CommandProblem { { CDateEngine::kRangeMessage }, 1 };
        std::fprintf(
            out, command.json ? "{\"date\": \"%s\"}\n" : "%s\n", IsoText(*stepped).c_str());
        return std::nullopt;
    }
    std::string_view fromText = line;
    std::string_view toText = line;
    if (!command.from && !command.to)
        std::tie(fromText, toText) = TwoFields(line);
    CivilDate dates[2] {};
    const std::optional<CivilDate> fixed[2] = { command.from, command.to };
    const std::string_view texts[2] = { fromText, toText };
    for (int i = 0; i < 2; ++i) {
        if (fixed[i]) {
            dates[i] = *fixed[i];
            continue;
        }
        const auto read = date(texts[i]);
        if (const auto* problem = std::get_if<CommandProblem>(&read))
            return *problem;
        dates[i] = std::get<CivilDate>(read);
    }
    Differ(engine, dates[0], dates[1]);
    PrintDifference(out, engine, dates[0], dates[1], command.json);
    return std::nullopt;
}

} // namespace

std::variant<CivilDate, CommandProblem> CommandDate(
    std::string_view text, CivilDate today, const std::vector<std::string>& formats)
{
    const auto read = ReadDate(text, today, formats);
    if (const auto* error = std::get_if<DateTextError>(&read)) {
        return CommandProblem { { *error == DateTextError::NoSuchDay
                                        ? TRANSLATABLE("Velmora", "no such day: %1")
                                        : TRANSLATABLE("Velmora", "not a date (YYYY-MM-DD): %1"),
                                    { std::string(text) } },
            2 };
    }
    const CivilDate date = std::get<CivilDate>(read);
    if (date.year < 1752 || date.year > 9999)
        return CommandProblem { { CDateEngine::kRangeMessage }, 1 };
    return date;
}

void Differ(CommandEngine& engine, CivilDate from, CivilDate to)
{
    engine.SetDates(Midnight(from), Midnight(to));
    engine.Recalculate();
}

std::optional<CivilDate> Stepped(CommandEngine& engine, CivilDate date, const DateStep& step)
{
    engine.SetDates(Midnight(date), Midnight(date));
    engine.m_nCalendar = 0;
    engine.message.reset();
    const std::pair<int, int> parts[]
        = { { step.years, 3 }, { step.months, 2 }, { step.weeks, 1 }, { step.days, 0 } };
    for (const auto& [count, unit] : parts) {
        if (count == 0 && (unit != 0 || step.years || step.months || step.weeks))
            continue;
        engine.m_nUnit = unit;
        engine.m_nInterval = count < 0 ? -count : count;
        if (count < 0)
            engine.OnAgo();
        else
            engine.OnLater();
        if (engine.message)
            return std::nullopt;
        engine.SetDates(engine.m_dtPick1, engine.m_dtPick1);
    }
    return engine.m_dtPick1.GetParts().date;
}

int RunStream(const StreamCommand& command, CommandEngine& engine, std::FILE* in, std::FILE* out,
    std::FILE* err, const Translation& translate)
{
    // Whole blocks to a file or a pipe; a line at a time only to someone watching.
    if (!::isatty(::fileno(out)))
        std::setvbuf(out, nullptr, _IOFBF, 1 << 16);
    int worst = 0;
    char* buffer = nullptr;
    std::size_t capacity = 0;
    long long number = 0;
    for (ssize_t length; (length = ::getline(&buffer, &capacity, in)) >= 0;) {
        ++number;
        std::string_view line(buffer, static_cast<std::size_t>(length));
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
            line.remove_suffix(1);
        if (const auto problem = RunLine(command, engine, line, out)) {
            const Message named { TRANSLATABLE("Velmora", "line %1: %2"),
                { std::to_string(number), translate(problem->message) } };
            std::fprintf(err, "velmora: %s\n", translate(named).c_str());
            std::fputc('\n', out);
            worst = std::max(worst, problem->code);
        }
    }
    std::free(buffer);
    std::fflush(out);
    return worst;
}
