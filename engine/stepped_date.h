#pragma once

#include "calendar.h"
#include "difference.h"
#include "message.h"

#include <optional>
#include <string>

// A day stepped as Later and Ago step a date: plain values in, plain values out.

enum class StepUnit {
    Days,
    Weeks,
    Months,
    Years,
};

// What the window says when it refuses a step, and the command line for a date it cannot hold:
// "The date is not within 1752 and 9999."
inline Message RangeMessage()
{
    //: %1 is the first year the program works in, %2 the last
    return { TRANSLATABLE("Velmora", "The date is not within %1 and %2."),
        { std::to_string(calendar::kFirstYear), std::to_string(calendar::kLastYear) } };
}

// The days from which the room for Ago and Later is measured, in days whatever the unit: a step
// back may take as many kept days as whole weeks lie after the first, a step forward as many days
// as lie before the second.
inline constexpr calendar::SerialDay kAgoLimit
    = calendar::SerialFromCivil(calendar::kFirstYear, 10, 1);
inline constexpr calendar::SerialDay kLaterLimit = calendar::kLastDay;

// The day count units after (forward) or before the day, day steps walking over the days left
// out; nothing where the window refuses the step with its range message. A count below zero
// moves a plain day or week step the other way and leaves other steps where they are. When every
// weekday is left out, a day step leaves the day as it is.
std::optional<calendar::CivilDate> SteppedDate(
    calendar::CivilDate day, int count, StepUnit unit, bool forward, const LeftOut& leftOut);
