#pragma once

#include <QString>

// What a yearly rule on a weekday of a month says in the user's language: "every year: fourth
// Thursday of November" for position 4, Thursday (5; 1 = Sunday) and November (11). Positions 1
// to 5 count from the month's start, -1 and -2 from its end; empty for any other. The month is
// 1 to 12.
QString WeekdayRuleText(int position, int dayOfWeek, int month);
