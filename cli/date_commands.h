#pragma once

#include "date_text.h"
#include "difference.h"
#include "message.h"
#include "stepped_date.h"

#include <array>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The commands' calculations on plain values, a date at a time or a stream of them. No Qt: the
// texts they report are messages, which the caller translates.

// What keeps a command from running, and its exit code: 1 a date outside 1752 to 9999, 2 a
// malformed command or line.
struct CommandProblem
{
    Message message;
    int code;
};

// A date of a command, by the forms ReadDate knows, within 1752 to 9999.
std::variant<calendar::CivilDate, CommandProblem> CommandDate(
    std::string_view text, calendar::CivilDate today, const std::vector<std::string>& formats);

// What the commands leave out and count through, made once for a whole stream.
class CommandRules
{
public:
    // skipped: by day of week, 1 = Sunday ... 7 = Saturday.
    CommandRules(const std::array<bool, 8>& skipped, HolidayDays holidays, bool includeEnd);
    CommandRules(const CommandRules&) = delete;
    CommandRules& operator=(const CommandRules&) = delete;

    Difference Between(calendar::CivilDate first, calendar::CivilDate second) const;
    // The date after the step, as Later and Ago give it when both dates are the date: years,
    // then months, then weeks, then days. Nothing when a step leaves 1752 to 9999.
    std::optional<calendar::CivilDate> Stepped(
        calendar::CivilDate date, const DateStep& step) const;

private:
    static SkippedWeekdays Weekdays(const std::array<bool, 8>& skipped);

    const HolidayDays m_holidays;
    const SkippedWeekdays m_weekdays;
    const KeptDays m_kept;
    const LeftOut m_leftOut;
    const bool m_includeEnd;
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
// for Step the date; with json, one object a line. A bad line is named by its number on err and
// leaves an empty output line. in is read through its file descriptor, from where it stands.
// Returns the worst exit code of the lines: 0, 1 or 2.
int RunStream(const StreamCommand& command, const CommandRules& rules, std::FILE* in,
    std::FILE* out, std::FILE* err, const Translation& translate);
