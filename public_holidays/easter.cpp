#include "easter.h"

namespace {

// The day of a date of the Julian calendar. Preconditions: month is in [1, 12].
calendar::SerialDay SerialFromJulian(int year, int month, int day)
{
    // A Julian day number, counted from a year starting in March.
    const int shift = (14 - month) / 12;
    const long y = year + 4800L - shift;
    const long m = month + 12L * shift - 3;
    const long julianDayNumber = day + (153 * m + 2) / 5 + 365 * y + y / 4 - 32083;
    constexpr long kJulianDayNumberOfDayZero = 2415019; // 30 December 1899
    return julianDayNumber - kJulianDayNumberOfDayZero;
}

} // namespace

calendar::SerialDay WesternEaster(int year)
{
    // The anonymous Gregorian computus (Meeus, Jones, Butcher).
    const int a = year % 19;
    const int b = year / 100;
    const int c = year % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int monthAndDay = h + l - 7 * m + 114;
    return calendar::SerialFromCivil(year, monthAndDay / 31, monthAndDay % 31 + 1);
}

calendar::SerialDay OrthodoxEaster(int year)
{
    // Meeus's Julian computus.
    const int a = year % 4;
    const int b = year % 7;
    const int c = year % 19;
    const int d = (19 * c + 15) % 30;
    const int e = (2 * a + 4 * b - d + 34) % 7;
    const int monthAndDay = d + e + 114;
    return SerialFromJulian(year, monthAndDay / 31, monthAndDay % 31 + 1);
}
