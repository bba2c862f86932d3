#pragma once

#include "calendar.h"
#include "holidays.h"

// How far apart two days are, as the window's results show it: plain values in, plain values
// out, for the command line and for anything else that needs no window.
struct Difference
{
    int days = 0;  // In Days: the days counted from the earlier day to the later
    int weeks = 0; // In Weeks: whole weeks of counted days, and the counted days left
    int weekDays = 0;
    int months = 0; // In Months: whole months, and the counted days left
    int monthDays = 0;
    int years = 0; // In Years: whole years, months and the counted days left
    int yearMonths = 0;
    int yearDays = 0;
    int dayOfYear1 = 0; // of each day as given
    int dayOfYear2 = 0;
    bool operator==(const Difference&) const = default;
};

// The days a difference leaves out: weekdays and holidays. Nothing left out when null.
struct LeftOut
{
    const KeptDays* kept = nullptr;
    bool holidays = false; // whether kept leaves out holidays too

    // kept's skipped weekdays and, with holidays, its holidays; nothing when kept keeps every
    // weekday and no holiday list is in use.
    static LeftOut By(const KeptDays& kept, bool holidays)
    {
        return { kept.Weekdays().CountedPerWeek() < 7 || holidays ? &kept : nullptr, holidays };
    }

    int SkippedWeekdays() const { return kept ? 7 - kept->Weekdays().CountedPerWeek() : 0; }
};

// The difference between two days of 1752 to 9999, in either order. includeEnd counts through
// the later day, as if it were a day later.
Difference DifferenceBetween(
    calendar::CivilDate first, calendar::CivilDate second, const LeftOut& leftOut, bool includeEnd);
