#include "date_commands.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <stdio_ext.h>
#include <unistd.h>

namespace {

using calendar::CivilDate;

// A line of output, put together without printf: a stream prints millions of them.
class Line
{
public:
    Line& Date(const CivilDate& date)
    {
        Digits(date.year, 4);
        m_text[m_length++] = '-';
        Digits(date.month, 2);
        m_text[m_length++] = '-';
        Digits(date.day, 2);
        return *this;
    }
    Line& Number(int value)
    {
        m_length = static_cast<std::size_t>(
            std::to_chars(m_text + m_length, m_text + sizeof m_text, value).ptr - m_text);
        return *this;
    }
    Line& Text(std::string_view text)
    {
        text.copy(m_text + m_length, text.size());
        m_length += text.size();
        return *this;
    }
    void WriteTo(std::FILE* out)
    {
        m_text[m_length++] = '\n';
        ::fwrite_unlocked(m_text, 1, m_length, out);
    }

private:
    void Digits(int value, int count)
    {
        for (int at = count - 1; at >= 0; --at, value /= 10)
            m_text[m_length + static_cast<std::size_t>(at)] = static_cast<char>('0' + value % 10);
        m_length += static_cast<std::size_t>(count);
    }
    char m_text[320];
    std::size_t m_length = 0;
};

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
    std::FILE* out, const Difference& e, const CivilDate& from, const CivilDate& to, bool json)
{
    Line line;
    if (json) {
        line.Text("{\"from\": \"").Date(from).Text("\", \"to\": \"").Date(to);
        line.Text("\", \"days\": ").Number(e.days);
        line.Text(", \"weeks\": [").Number(e.weeks).Text(", ").Number(e.weekDays);
        line.Text("], \"months\": [").Number(e.months).Text(", ").Number(e.monthDays);
        line.Text("], \"years\": [").Number(e.years).Text(", ").Number(e.yearMonths);
        line.Text(", ").Number(e.yearDays).Text("], \"dayOfYear\": [").Number(e.dayOfYear1);
        line.Text(", ").Number(e.dayOfYear2).Text("]}").WriteTo(out);
        return;
    }
    line.Date(from).Text("\t").Date(to);
    for (const int value : { e.days, e.weeks, e.weekDays, e.months, e.monthDays, e.years,
             e.yearMonths, e.yearDays, e.dayOfYear1, e.dayOfYear2 })
        line.Text("\t").Number(value);
    line.WriteTo(out);
}

// Runs the command on one line; what is wrong with it otherwise.
std::optional<CommandProblem> RunLine(
    const StreamCommand& command, const CommandRules& rules, std::string_view line, std::FILE* out)
{
    const auto date = [&](std::string_view text) {
        return CommandDate(Trimmed(text), command.today, command.formats);
    };
    if (command.kind == StreamCommand::Kind::Step) {
        const auto read = date(line);
        if (const auto* problem = std::get_if<CommandProblem>(&read))
            return *problem;
        const auto stepped = rules.Stepped(std::get<CivilDate>(read), command.step);
        if (!stepped)
            return CommandProblem { { kRangeMessage }, 1 };
        Line output;
        if (command.json)
            output.Text("{\"date\": \"").Date(*stepped).Text("\"}").WriteTo(out);
        else
            output.Date(*stepped).WriteTo(out);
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
    PrintDifference(out, rules.Between(dates[0], dates[1]), dates[0], dates[1], command.json);
    return std::nullopt;
}

// The lines of a file, without their ends, read in blocks as they come: a pipe's or a terminal's
// as soon as they are there, a file's a block at a time.
class LineReader
{
public:
    explicit LineReader(int file) : m_file(file) { }
    std::optional<std::string_view> Next();

private:
    int m_file;
    std::vector<char> m_buffer = std::vector<char>(std::size_t { 1 } << 16);
    std::size_t m_begin = 0; // the next line's start
    std::size_t m_end = 0;   // the end of what was read
    bool m_ended = false;
};

std::optional<std::string_view> LineReader::Next()
{
    for (;;) {
        const char* begin = m_buffer.data() + m_begin;
        const std::size_t left = m_end - m_begin;
        if (const void* lineEnd = std::memchr(begin, '\n', left)) {
            const auto length = static_cast<std::size_t>(static_cast<const char*>(lineEnd) - begin);
            m_begin += length + 1;
            return std::string_view(begin, length);
        }
        if (m_ended) {
            m_begin = m_end;
            return left ? std::optional(std::string_view(begin, left)) : std::nullopt;
        }
        // The started line to the front, and room for a longer one than fits.
        std::memmove(m_buffer.data(), begin, left);
        m_begin = 0;
        m_end = left;
        if (m_end == m_buffer.size())
            m_buffer.resize(m_buffer.size() * 2);
        const ssize_t read = ::read(m_file, m_buffer.data() + m_end, m_buffer.size() - m_end);
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0)
            m_ended = true;
        else
            m_end += static_cast<std::size_t>(read);
    }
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
    if (!calendar::InRange(date.year))
        return CommandProblem { { kRangeMessage }, 1 };
    return date;
}

CommandRules::CommandRules(
    const std::array<bool, 8>& skipped, HolidayDays holidays, bool includeEnd)
    : m_holidays(std::move(holidays)),
      m_weekdays(Weekdays(skipped)),
      m_kept(m_weekdays, m_holidays),
      m_leftOut(LeftOut::By(m_kept, !m_holidays.Empty())),
      m_includeEnd(includeEnd)
{ }

SkippedWeekdays CommandRules::Weekdays(const std::array<bool, 8>& skipped)
{
    int skipByDow[8] = {};
    for (std::size_t dayOfWeek = 1; dayOfWeek <= 7; ++dayOfWeek)
        skipByDow[dayOfWeek] = skipped[dayOfWeek] ? 1 : 0;
    return SkippedWeekdays(skipByDow);
}

Difference CommandRules::Between(CivilDate first, CivilDate second) const
{
    return DifferenceBetween(first, second, m_leftOut, m_includeEnd);
}

std::optional<CivilDate> CommandRules::Stepped(CivilDate date, const DateStep& step) const
{
    const std::pair<int, StepUnit> parts[]
        = { { step.years, StepUnit::Years }, { step.months, StepUnit::Months },
              { step.weeks, StepUnit::Weeks }, { step.days, StepUnit::Days } };
    const bool onlyDays = !step.years && !step.months && !step.weeks;
    for (const auto& [count, unit] : parts) {
        if (count == 0 && !(unit == StepUnit::Days && onlyDays))
            continue;
        const auto stepped
            = SteppedDate(date, count < 0 ? -count : count, unit, count >= 0, m_leftOut);
        if (!stepped)
            return std::nullopt;
        date = *stepped;
    }
    return date;
}

int RunStream(const StreamCommand& command, const CommandRules& rules, std::FILE* in,
    std::FILE* out, std::FILE* err, const Translation& translate)
{
    // Whole blocks to a file or a pipe; a line at a time only to someone watching. The stream
    // is this thread's alone while it runs: no lock for each line.
    if (!::isatty(::fileno(out)))
        std::setvbuf(out, nullptr, _IOFBF, 1 << 16);
    ::__fsetlocking(out, FSETLOCKING_BYCALLER);
    int worst = 0;
    long long number = 0;
    LineReader lines(::fileno(in));
    while (std::optional<std::string_view> line = lines.Next()) {
        ++number;
        while (!line->empty() && line->back() == '\r')
            line->remove_suffix(1);
        if (const auto problem = RunLine(command, rules, *line, out)) {
            const Message named { TRANSLATABLE("Velmora", "line %1: %2"),
                { std::to_string(number), translate(problem->message) } };
            std::fprintf(err, "velmora: %s\n", translate(named).c_str());
            std::fputc('\n', out);
            worst = std::max(worst, problem->code);
        }
    }
    std::fflush(out);
    return worst;
}
