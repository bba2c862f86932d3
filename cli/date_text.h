#pragma once

#include "calendar.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

// Dates and steps as people write them on a command line. Plain C++: no Qt.

enum class DateTextError {
    NotADate,  // no form of a date
    NoSuchDay, // a date's form, but no such day (2026-02-30)
};

// The day a text names: 2026-12-16, 20261216, 2026/12/16, today, yesterday or tomorrow (the
// words in any case), or a text that one of the formats reads. The order of day and month is
// never guessed: a date written otherwise needs a format. The year may lie outside what a
// calculation takes; the caller decides.
std::variant<calendar::CivilDate, DateTextError> ReadDate(
    std::string_view text, calendar::CivilDate today, std::span<const std::string> formats = {});

// Whether a format reads dates: %Y the year, %m the month's number or %b / %B its English name,
// %d the day, each once; %% a percent sign; a blank any run of blanks; anything else itself.
bool IsDateFormat(std::string_view format);

// A step of one or more units, each signed as the whole: "+1y2m3d", "-2w", "10" (days).
struct DateStep
{
    int years = 0;
    int months = 0;
    int weeks = 0;
    int days = 0;
};

// Nothing when the text is no step: a unit given twice, a count past the largest int.
std::optional<DateStep> ReadStep(std::string_view text);

// The text without the blanks (spaces and tabs) around it.
std::string_view Trimmed(std::string_view text);
