/*
 * Converts between calendar fields and DATE numbers by way of a linear scale on which time runs
 * evenly across the epoch. Reading goes from m_dt through LinearFromDate and SplitLinear to the
 * fields; setting fields and adding spans go through SetLinear, whose assignment also decides the
 * status from the range. GetCurrentTime reads one clock shared by the whole program, which
 * SetClock replaces.
 */
#include "ole_date_time.h"

#include <cmath>
#include <cstdint>
#include <ctime>

namespace {

constexpr int kSecondsPerDay = 86400;
constexpr calendar::SerialDay kFirstValidDay = calendar::SerialFromCivil(100, 1, 1);
constexpr calendar::SerialDay kLastValidDay = calendar::SerialFromCivil(9999, 12, 31);

COleDateTime LocalClock()
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    return COleDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
        local.tm_min, local.tm_sec);
}

// A static inside the function is built on first use, so the clock is ready even for callers that
// run during static initialization.
COleDateTime::Clock& InstalledClock()
{
    static COleDateTime::Clock clock;
    return clock;
}

bool IsValidDate(int year, int month, int day)
{
    // The month is tested before the day because DaysInMonth uses it as an array index.
    return year >= 100 && year <= 9999 && month >= 1 && month <= 12 && day >= 1
        && day <= calendar::DaysInMonth(year, month);
}

} // namespace

COleDateTime::COleDateTime(DATE date)
{
    *this = date;
}

COleDateTime::COleDateTime(int year, int month, int day, int hour, int minute, int second)
{
    SetDateTime(year, month, day, hour, minute, second);
}

COleDateTime COleDateTime::GetCurrentTime()
{
    const Clock& clock = InstalledClock();
    return clock ? clock() : LocalClock();
}

COleDateTime::Clock COleDateTime::SetClock(Clock clock)
{
    Clock previous = std::move(InstalledClock());
    InstalledClock() = std::move(clock);
    return previous;
}

namespace {

struct DayAndSecond
{
    calendar::SerialDay serial;
    int secondOfDay; // [0, 86399]
};

// The calendar day and the second of the day, rounded to the nearest second. A number that is
// no day at all gives day 0; only an invalid value holds one.
DayAndSecond SplitLinear(double linear)
{
    constexpr double kFarthest = 1e12; // days; beyond, the count of seconds would not fit
    // Written as a negation so that NaN, which fails every comparison, takes this branch too.
    if (!(std::fabs(linear) < kFarthest))
        return { 0, 0 };
    // FloorDays works here on a count of seconds. Rounding before the split lets 23:59:59.7 carry
    // into 00:00:00 of the next day.
    const auto seconds
        = static_cast<std::int64_t>(calendar::FloorDays(linear * kSecondsPerDay + 0.5));
    calendar::SerialDay serial = seconds / kSecondsPerDay;
    std::int64_t second = seconds % kSecondsPerDay;
    // Division truncates toward zero, so times before the epoch leave a negative remainder. Linear
    // -0.75 is -64800 seconds: day 0 and second -64800 become day -1 and second 21600, 29 December
    // 1899 06:00.
    if (second < 0) {
        second += kSecondsPerDay;
        --serial;
    }
    return { serial, static_cast<int>(second) };
}

} // namespace

COleDateTime::Parts COleDateTime::GetParts() const
{
    const DayAndSecond split = SplitLinear(LinearFromDate(m_dt));
    return { split.serial, calendar::CivilFromSerial(split.serial), split.secondOfDay };
}

int COleDateTime::GetYear() const
{
    return IsValid() ? GetParts().date.year : -1;
}
int COleDateTime::GetMonth() const
{
    return IsValid() ? GetParts().date.month : -1;
}
int COleDateTime::GetDay() const
{
    return IsValid() ? GetParts().date.day : -1;
}
int COleDateTime::GetHour() const
{
    return IsValid() ? GetParts().secondOfDay / 3600 : -1;
}
int COleDateTime::GetMinute() const
{
    // Second 3725 of the day gives hour 1, minute 62 % 60 = 2 and second 5.
    return IsValid() ? GetParts().secondOfDay / 60 % 60 : -1;
}
int COleDateTime::GetSecond() const
{
    return IsValid() ? GetParts().secondOfDay % 60 : -1;
}

int COleDateTime::GetDayOfWeek() const
{
    return IsValid() ? calendar::DayOfWeek(GetParts().serial) : -1;
}

int COleDateTime::GetDayOfYear() const
{
    return IsValid() ? calendar::DayOfYear(GetParts().date) : -1;
}

calendar::SerialDay COleDateTime::GetSerialDay() const
{
    return IsValid() ? SplitLinear(LinearFromDate(m_dt)).serial : 0;
}

int COleDateTime::SetDate(int year, int month, int day)
{
    return SetDateTime(year, month, day, 0, 0, 0);
}

int COleDateTime::SetDateTime(int year, int month, int day, int hour, int minute, int second)
{
    const bool validTime
        = hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
    if (!IsValidDate(year, month, day) || !validTime) {
        // The number is cleared as well, so a rejected date leaves nothing of the previous value
        // behind.
        m_dt = 0.0;
        m_status = invalid;
        return m_status;
    }
    const int secondOfDay = hour * 3600 + minute * 60 + second;
    SetLinear(static_cast<double>(calendar::SerialFromCivil(year, month, day))
        + static_cast<double>(secondOfDay) / kSecondsPerDay);
    return m_status;
}

COleDateTime& COleDateTime::operator=(DATE date)
{
    // Fields are read to the nearest second, so half a second beyond either end is out.
    constexpr double kHalfSecond = 0.5 / kSecondsPerDay;
    constexpr double kFirst = static_cast<double>(kFirstValidDay) - kHalfSecond;
    constexpr double kEnd = static_cast<double>(kLastValidDay + 1) - kHalfSecond;
    m_dt = date;
    // The range is checked on the linear scale because raw numbers before the epoch run backwards
    // within a day: -1.75 is later than -1.25. An out-of-range number is still kept in m_dt; only
    // the status tells.
    const double linear = LinearFromDate(date);
    m_status = linear >= kFirst && linear < kEnd ? valid : invalid; // false for NaN too
    return *this;
}

void COleDateTime::SetLinear(double linear)
{
    *this = DateFromLinear(linear);
}

COleDateTimeSpan COleDateTime::operator-(const COleDateTime& other) const
{
    COleDateTimeSpan span(LinearFromDate(m_dt) - LinearFromDate(other.m_dt));
    // The difference is computed regardless, so callers must check the status. A null operand also
    // makes the span invalid, not null.
    if (!IsValid() || !other.IsValid())
        span.m_status = invalid;
    return span;
}

COleDateTime COleDateTime::operator+(const COleDateTimeSpan& span) const
{
    COleDateTime result = *this;
    return result += span;
}

COleDateTime COleDateTime::operator-(const COleDateTimeSpan& span) const
{
    COleDateTime result = *this;
    return result -= span;
}

COleDateTime& COleDateTime::operator+=(const COleDateTimeSpan& span)
{
    // A null date becomes invalid here too, and m_dt keeps its old number.
    if (!IsValid() || span.m_status != valid) {
        m_status = invalid;
        return *this;
    }
    // Adding on the linear scale keeps the time of day across the epoch: DATE 0.25 less one day is
    // linear -0.75, stored as -1.25, still 06:00.
    SetLinear(LinearFromDate(m_dt) + span.m_span);
    return *this;
}

COleDateTime& COleDateTime::operator-=(const COleDateTimeSpan& span)
{
    // The copy carries the span's status along, so += still rejects an invalid span.
    COleDateTimeSpan negated = span;
    negated.m_span = -span.m_span;
    return *this += negated;
}

bool COleDateTime::operator==(const COleDateTime& other) const
{
    if (m_status != other.m_status)
        return false;
    switch (m_status) {
    case valid:
        // The numbers are compared exactly, so two values that read the same to the second can
        // still differ.
        return m_dt == other.m_dt;
    case null:
        return true;
    case invalid:
        break;
    }
    return false;
}

bool COleDateTime::operator<(const COleDateTime& other) const
{
    return IsValid() && other.IsValid() && LinearFromDate(m_dt) < LinearFromDate(other.m_dt);
}

COleDateTimeSpan::COleDateTimeSpan(double days) : m_span(days) { }

COleDateTimeSpan::COleDateTimeSpan(long days, int hours, int minutes, int seconds)
{
    SetDateTimeSpan(days, hours, minutes, seconds);
}

void COleDateTimeSpan::SetDateTimeSpan(long days, int hours, int minutes, int seconds)
{
    // The parts are not limited to their usual ranges: 1 day and 36 hours make 2.5 days. The
    // factors are doubles, so large hour counts do not overflow an int.
    m_span
        = static_cast<double>(days) + (hours * 3600.0 + minutes * 60.0 + seconds) / kSecondsPerDay;
    m_status = COleDateTime::valid;
}

long COleDateTimeSpan::GetDays() const
{
    constexpr double kLongestSpan = 1e15; // far beyond any two dates, well inside long
    // A span of -1.5 gives -1. The bound keeps the cast defined; NaN or a longer span gives 0, and
    // the status is not consulted.
    return std::fabs(m_span) < kLongestSpan ? static_cast<long>(m_span) : 0;
}
