#pragma once

#include <cmath>
#include <cstdint>

// Gregorian calendar rules on a serial day number: day 0 is 30 December 1899, and every day
// after it counts one up, also before the epoch (day -1 is 29 December 1899).
namespace calendar {

using SerialDay = std::int64_t;

struct CivilDate
{
    int year;
    int month; // [1, 12]
    int day;   // [1, 31]
};

constexpr bool IsLeapYear(int year)
{
    // Century years are leap years only every fourth century.
    return year % 100 == 0 ? (year / 100) % 4 == 0 : year % 4 == 0;
}

constexpr int DaysInYear(int year)
{
    return IsLeapYear(year) ? 366 : 365;
}

// Preconditions: month is in [1, 12].
constexpr int DaysInMonth(int year, int month)
{
    constexpr int lengths[] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    return month == 2 && IsLeapYear(year) ? 29 : lengths[month - 1];
}

// Preconditions: month is in [1, 12], day in [1, DaysInMonth(year, month)].
constexpr SerialDay SerialFromCivil(int year, int month, int day)
{
    // Shift the year to start in March, so that the leap day is the last day of a year.
    const std::int64_t y = static_cast<std::int64_t>(year) - (month <= 2 ? 1 : 0);
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;                         // [0, 399]
    const std::int64_t mp = (month + 9) % 12;                       // [0, 11], March is 0
    const std::int64_t doy = (153 * mp + 2) / 5 + day - 1;          // [0, 365]
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy; // [0, 146096]
    constexpr std::int64_t civilDayOfEpoch = 693899; // 1 March of year 0 to 30 December 1899
    return era * 146097 + doe - civilDayOfEpoch;
}

// Neri and Schneider's Euclidean affine form of the conversion: a few 32-bit multiplications and
// shifts. Preconditions: serial lies within a million years of the epoch; the supported dates
// lie well inside.
constexpr CivilDate CivilFromSerial(SerialDay serial)
{
    constexpr std::uint32_t shiftEras = 2500; // 1,000,000 years, so that every day counts up from 0
    constexpr std::uint32_t dayShift = 693899 + 146097 * shiftEras; // to a day 0 on 1 March
    const auto n = static_cast<std::uint32_t>(static_cast<std::int32_t>(serial)) + dayShift;
    // Centuries.
    const std::uint32_t n1 = 4 * n + 3;
    const std::uint32_t century = n1 / 146097;
    const std::uint32_t dayOfCentury = n1 % 146097 / 4;
    // Years.
    const std::uint32_t n2 = 4 * dayOfCentury + 3;
    const std::uint64_t p2 = std::uint64_t { 2939745 } * n2;
    const auto yearOfCentury = static_cast<std::uint32_t>(p2 >> 32);
    const std::uint32_t dayOfYear = static_cast<std::uint32_t>(p2) / 2939745 / 4; // from 1 March
    // Months and days.
    const std::uint32_t n3 = 2141 * dayOfYear + 197913;
    const std::uint32_t month = n3 >> 16; // 3 to 14
    const std::uint32_t day = (n3 & 0xFFFF) / 2141;
    const std::uint32_t januaryOrFebruary = dayOfYear >= 306 ? 1 : 0;
    const auto year = static_cast<std::int32_t>(100 * century + yearOfCentury + januaryOrFebruary)
        - static_cast<std::int32_t>(400 * shiftEras);
    return { year, static_cast<int>(januaryOrFebruary ? month - 12 : month),
        static_cast<int>(day + 1) };
}

// trunc and floor for day numbers, done inline: the library calls cost more than the rest of
// a date step.
inline double TruncDays(double x)
{
    constexpr double kExact = 1e15; // well inside both a double's exact integers and int64
    return std::fabs(x) < kExact ? static_cast<double>(static_cast<std::int64_t>(x))
                                 : std::trunc(x);
}

inline double FloorDays(double x)
{
    const double truncated = TruncDays(x);
    return truncated > x ? truncated - 1 : truncated;
}

// 1 = Sunday, 2 = Monday ... 7 = Saturday.
constexpr int DayOfWeek(SerialDay serial)
{
    const std::int64_t sundayBased = (serial % 7 + 7 + 6) % 7; // day 0 is a Saturday
    return static_cast<int>(sundayBased) + 1;
}

// 1 for 1 January.
constexpr int DayOfYear(const CivilDate& date)
{
    constexpr int daysBeforeMonth[] = { 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334 };
    const int leapDay = date.month > 2 && IsLeapYear(date.year) ? 1 : 0;
    return daysBeforeMonth[date.month - 1] + leapDay + date.day;
}

// The years the program works in: the first of the Gregorian calendar in Britain and its
// colonies, to the last of four digits.
inline constexpr int kFirstYear = 1752;
inline constexpr int kLastYear = 9999;
inline constexpr SerialDay kFirstDay = SerialFromCivil(kFirstYear, 1, 1);
inline constexpr SerialDay kLastDay = SerialFromCivil(kLastYear, 12, 31);

constexpr bool InRange(int year)
{
    return year >= kFirstYear && year <= kLastYear;
}

static_assert(SerialFromCivil(1899, 12, 30) == 0);
static_assert(SerialFromCivil(1900, 1, 1) == 2);
static_assert(DayOfWeek(SerialFromCivil(2006, 1, 1)) == 1, "1 January 2006 is a Sunday");
static_assert(DayOfWeek(0) == 7, "30 December 1899 is a Saturday");
static_assert(CivilFromSerial(SerialFromCivil(9999, 12, 31)).day == 31);
static_assert(!IsLeapYear(1900) && IsLeapYear(2000) && !IsLeapYear(2100) && IsLeapYear(1752));

} // namespace calendar
