#pragma once

#include "calendar.h"

// The two dates of Easter Sunday that the data's days are counted from. Preconditions: year is in
// 1583 to 9999 (the Gregorian computus; the Julian one holds for any year of the program).

// Easter Sunday of the Gregorian computus.
calendar::SerialDay WesternEaster(int year);
// Easter Sunday of the Julian computus, as the Orthodox churches keep it, as a Gregorian date.
calendar::SerialDay OrthodoxEaster(int year);
