#pragma once

#include "date_text.h"
#include "difference.h"
#include "exit_status.h"
#include "message.h"
#include "region_holidays.h"
#include "stepped_date.h"

#include <array>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class Output;

// The commands' calculations on plain values, a date at a time or a stream of them. No Qt: the
// texts they report are messages, which the caller translates.

// What keeps a command from running a date or a line, and its exit status.
struct CommandProblem
{
    Message message;
    ExitStatus status;
};

// A date of a command, by the forms ReadDate knows, within the years the program works in.
std::variant<calendar::CivilDate, CommandProblem> CommandDate(
    std::string_view text, calendar::CivilDate today, const std::vector<std::string>& formats);

// A place whose public holidays a count leaves out, and the years they are known for.
struct CoveredPlace
{
    std::string code;
    YearSpan years;
};

// Called once for each place the first time a count reaches past its years.
using UncoveredNotice = std::function<void(const CoveredPlace&)>;

// What the commands leave out and count through, made once for a whole stream.
class CommandRules
{
public:
    // skipped: by day of week, 1 = Sunday ... 7 = Saturday.
    CommandRules(const std::array<bool, 8>& skipped, HolidayDays holidays, bool includeEnd,
        std::vector<CoveredPlace> places = {}, UncoveredNotice uncovered = {});
    CommandRules(const CommandRules&) = delete;
    CommandRules& operator=(const CommandRules&) = delete;

    Difference Between(calendar::CivilDate first, calendar::CivilDate second) const;
    // The date after the step, as Later and Ago give it when both dates are the date: years,
    // then months, then weeks, then days. Nothing when a step leaves the years the program
    // works in.
    std::optional<calendar::CivilDate> Stepped(
        calendar::CivilDate date, const DateStep& step) const;

private:
    static SkippedWeekdays Weekdays(const std::array<bool, 8>& skipped);
    // Tells of each place whose years do not hold every day from first to last, once.
    void CheckCovered(calendar::SerialDay first, calendar::SerialDay last) const;

    const HolidayDays m_holidays;
    const SkippedWeekdays m_weekdays;
    const KeptDays m_kept;
    const LeftOut m_leftOut;
    const bool m_includeEnd;
    const std::vector<CoveredPlace> m_places;
    const UncoveredNotice m_uncovered;
    mutable std::vector<bool> m_told; // beside m_places
};

// A command whose dates come a line at a time: the fixed dates are given, the others ("-") read.
struct StreamCommand
{
    enum class Kind {
        Diff,
        Step,
    };
    Kind kind = Kind::Diff;
    std::optional<calendar::CivilDate> from; // Diff: nothing when read from each line
    std::optional<calendar::CivilDate> to;
    DateStep step; // Step: the date is read from each line
    bool json = false;
    std::vector<std::string> formats;
    calendar::CivilDate today;
};

using Translation = std::function<std::string(const Message&)>;

// One output line for each input line: for Diff the two dates and the ten results, tab-separated,
// for Step the date; with json, one object a line. An empty line gives an empty line; a bad line
// is named by its number on err and leaves an empty line. in is read through its file descriptor,
// from where it stands. Returns the worst exit status of the lines, or kCannotReadWrite when in
// cannot be read (said on err) or out not written (said by the caller), which ends the stream.
ExitStatus RunStream(const StreamCommand& command, const CommandRules& rules, std::FILE* in,
    Output& out, std::FILE* err, const Translation& translate);
