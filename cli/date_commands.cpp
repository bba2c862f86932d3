/*
 * Reads dates and applies the counting rules to them, for a single command or for a stream of
 * lines. CommandDate gives a date within the program's years or a problem with its status;
 * CommandRules holds the days left out and counts with Between and Stepped. RunStream has RunLine
 * fill a record for each line, writes one line of output for each line read and keeps the worst
 * status. The rules remember which places they have reported, so one object should serve a whole
 * run.
 */
#include "date_commands.h"

#include "difference_lines.h"
#include "line_reader.h"
#include "output.h"
#include "quoted.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace {

using calendar::CivilDate;
using calendar::SerialDay;

SerialDay Serial(const CivilDate& date)
{
    return calendar::SerialFromCivil(date.year, date.month, date.day);
}

// Two dates of a line, apart by a tab, else a comma, else blanks.
std::pair<std::string_view, std::string_view> TwoFields(std::string_view line)
{
    // The tab is looked for first, so that dates which themselves contain commas or blanks can
    // still be told apart.
    std::size_t at = line.find('\t');
    if (at == std::string_view::npos)
        at = line.find(',');
    if (at == std::string_view::npos) {
        const std::string_view trimmed = Trimmed(line);
        at = trimmed.find(' ');
        // A single word leaves the second field empty, and it is up to the reading of the dates to
        // object.
        if (at == std::string_view::npos)
            return { trimmed, {} };
        return { trimmed.substr(0, at), Trimmed(trimmed.substr(at)) };
    }
    return { Trimmed(line.substr(0, at)), Trimmed(line.substr(at + 1)) };
}

// Runs the command on one line into record; what is wrong with the line otherwise.
std::optional<CommandProblem> RunLine(const StreamCommand& command, const CommandRules& rules,
    std::string_view line, ResultRecord& record)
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
            return CommandProblem { RangeMessage(), kOutOfRange };
        record.Field("date", *stepped);
        return std::nullopt;
    }
    // With one date fixed by the command, the whole line is the other one and is not split, so it
    // may contain blanks or commas.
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
    // The record is touched only once both dates are read, so a bad line leaves nothing in it that
    // could turn up in the next.
    AddDifference(record, dates[0], dates[1], rules.Between(dates[0], dates[1]));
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
                                    { Quoted(text) } },
            kUnusableInput };
    }
    const CivilDate date = std::get<CivilDate>(read);
    // A text can be read as a real day and still lie outside the years the program works in; that
    // gets a status of its own.
    if (!calendar::InRange(date.year))
        return CommandProblem { RangeMessage(), kOutOfRange };
    return date;
}

// Members are initialised in the order the class declares them, so m_holidays and m_weekdays must
// stay declared before m_kept and m_leftOut, and m_places before m_told, which takes its size from
// it.
CommandRules::CommandRules(const std::array<bool, 8>& skipped, HolidayDays holidays,
    bool includeEnd, std::vector<CoveredPlace> places, UncoveredNotice uncovered)
    : m_holidays(std::move(holidays)),
      m_weekdays(Weekdays(skipped)),
      m_kept(m_weekdays, m_holidays),
      m_leftOut(LeftOut::By(m_kept, !m_holidays.Empty())),
      m_includeEnd(includeEnd),
      m_places(std::move(places)),
      m_uncovered(std::move(uncovered)),
      m_told(m_places.size(), false)
{ }

SkippedWeekdays CommandRules::Weekdays(const std::array<bool, 8>& skipped)
{
    int skipByDow[8] = {};
    for (std::size_t dayOfWeek = 1; dayOfWeek <= 7; ++dayOfWeek)
        skipByDow[dayOfWeek] = skipped[dayOfWeek] ? 1 : 0;
    return SkippedWeekdays(skipByDow);
}

// Tells of each place at most once in the life of the rules. It changes m_told although it is
// const, so threads must not share one object without a lock.
void CommandRules::CheckCovered(SerialDay first, SerialDay last) const
{
    for (std::size_t place = 0; place < m_places.size(); ++place) {
        if (!m_told[place] && !m_places[place].years.Covers(first, last)) {
            m_told[place] = true;
            if (m_uncovered)
                m_uncovered(m_places[place]);
        }
    }
}

Difference CommandRules::Between(CivilDate first, CivilDate second) const
{
    if (!m_places.empty()) {
        // The days counted: from the earlier day up to the later, which counts only when the
        // end is included.
        const SerialDay from = std::min(Serial(first), Serial(second));
        const SerialDay to = std::max(Serial(first), Serial(second));
        const SerialDay last = m_includeEnd ? to : to - 1;
        // Equal dates without the end give last = from - 1: no day is counted, so there is nothing
        // to check.
        if (last >= from)
            CheckCovered(from, last);
    }
    return DifferenceBetween(first, second, m_leftOut, m_includeEnd);
}

std::optional<CivilDate> CommandRules::Stepped(CivilDate date, const DateStep& step) const
{
    // Each part starts from the date the one before it gave, so the order of the units can change
    // the result.
    const std::pair<int, StepUnit> parts[]
        = { { step.years, StepUnit::Years }, { step.months, StepUnit::Months },
              { step.weeks, StepUnit::Weeks }, { step.days, StepUnit::Days } };
    // A step of zero still goes through SteppedDate once, as zero days, while the zero days of +1y
    // are passed over.
    const bool onlyDays = !step.years && !step.months && !step.weeks;
    for (const auto& [count, unit] : parts) {
        if (count == 0 && !(unit == StepUnit::Days && onlyDays))
            continue;
        // SteppedDate takes a count without sign and a direction: -3 becomes 3 and false.
        const auto stepped
            = SteppedDate(date, count < 0 ? -count : count, unit, count >= 0, m_leftOut);
        if (!stepped)
            return std::nullopt;
        // Only a step by days walks over the days left out.
        if (unit == StepUnit::Days && count != 0 && !m_places.empty()) {
            CheckCovered(
                std::min(Serial(date), Serial(*stepped)), std::max(Serial(date), Serial(*stepped)));
        }
        date = *stepped;
    }
    return date;
}

ExitStatus RunStream(const StreamCommand& command, const CommandRules& rules, std::FILE* in,
    Output& out, std::FILE* err, const Translation& translate)
{
    // Whole blocks to a file or a pipe; a line at a time only to someone watching.
    if (!::isatty(::fileno(out.File())))
        std::setvbuf(out.File(), nullptr, _IOFBF, 1 << 16);
    ExitStatus worst = kDone;
    // Counts empty and bad lines too, so that messages name the line as the input has it.
    long long number = 0;
    // Reads the descriptor beneath in, so nothing may have been read through in before: bytes in
    // its buffer would be missed.
    LineReader lines(::fileno(in));
    ResultRecord record(command.json ? ResultRecord::Form::Json : ResultRecord::Form::Tabs);
    while (const std::optional<LineReader::Line> line = lines.Next()) {
        ++number;
        std::string_view text = line->text;
        // Takes off the carriage return of lines that end in CR LF.
        while (!text.empty() && text.back() == '\r')
            text.remove_suffix(1);
        const bool empty = !line->tooLong && Trimmed(text).empty();
        std::optional<CommandProblem> problem;
        if (line->tooLong) {
            problem = CommandProblem { { TRANSLATABLE("Velmora", "longer than %1 bytes"),
                                           { std::to_string(LineReader::kLongestLine) } },
                kUnusableInput };
        } else if (!empty) {
            problem = RunLine(command, rules, text, record);
        }
        if (problem) {
            // The problem is translated first and then set as a value into the translated "line
            // %1: %2".
            const Message named { TRANSLATABLE("Velmora", "line %1: %2"),
                { std::to_string(number), translate(problem->message) } };
            std::fprintf(err, "velmora: %s\n", translate(named).c_str());
            // Relies on larger statuses being worse: an out-of-range line (1) and an unusable one
            // (4) end in 4.
            worst = std::max(worst, problem->status);
        }
        // Bad and empty lines give a bare newline, so line n of the output belongs to line n of
        // the input.
        if (!out.Write(problem || empty ? std::string_view("\n") : record.Line()))
            return kCannotReadWrite;
    }
    // The loop ends in the same way at the end of the input and at a read error; only this tells
    // them apart.
    if (const int error = lines.Error()) {
        out.Flush(); // the lines before, as far as they go
        //: %1 is the system's reason
        const Message unread { TRANSLATABLE("Velmora", "standard input: %1"),
            { std::strerror(error) } };
        std::fprintf(err, "velmora: %s\n", translate(unread).c_str());
        return kCannotReadWrite;
    }
    return worst;
}
