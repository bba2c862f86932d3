#pragma once

#include "calendar.h"
#include "win_types.h"

#include <cmath>
#include <cstdint>
#include <functional>

class COleDateTimeSpan;

// A date and time of day as a DATE number with a status. The number counts days from
// 30 December 1899 00:00; before that day the fraction still counts forward from midnight, so
// -1.25 is 29 December 1899 06:00. Valid values lie between 1 January 100 and 31 December 9999.
class COleDateTime
{
public:
    // Any 32-bit value can arrive from a file; only these three mean something.
    enum DateTimeStatus : std::int32_t {
        valid = 0,
        invalid = 1,
        null = 2,
    };

    COleDateTime() = default;
    COleDateTime(DATE date); // NOLINT(google-explicit-constructor): a DATE is a date value
    COleDateTime(int year, int month, int day, int hour, int minute, int second);

    // The local date and time of day, from the clock that SetClock installed.
    static COleDateTime GetCurrentTime();

    // Calendar fields; -1 when the value is not valid. Seconds are rounded to the nearest.
    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    int GetDayOfWeek() const; // 1 = Sunday ... 7 = Saturday
    int GetDayOfYear() const; // 1 for 1 January

    // Both return the new status: 0 when the fields name a real date (and time), otherwise the
    // value becomes invalid.
    int SetDate(int year, int month, int day);
    int SetDateTime(int year, int month, int day, int hour, int minute, int second);

    DateTimeStatus GetStatus() const { return m_status; }
    void SetStatus(DateTimeStatus status) { m_status = status; }

    COleDateTime& operator=(DATE date);
    operator DATE() const { return m_dt; } // NOLINT(google-explicit-constructor)

    COleDateTimeSpan operator-(const COleDateTime& other) const;
    COleDateTime operator+(const COleDateTimeSpan& span) const;
    COleDateTime operator-(const COleDateTimeSpan& span) const;
    COleDateTime& operator+=(const COleDateTimeSpan& span);
    COleDateTime& operator-=(const COleDateTimeSpan& span);

    // Equal when both statuses are equal and, when valid, both numbers; two invalid values are
    // never equal.
    bool operator==(const COleDateTime& other) const;
    bool operator!=(const COleDateTime& other) const { return !(*this == other); }
    // Chronological order, time of day included; false when either value is not valid.
    bool operator<(const COleDateTime& other) const;
    bool operator>(const COleDateTime& other) const { return other < *this; }
    bool operator<=(const COleDateTime& other) const { return *this < other || *this == other; }
    bool operator>=(const COleDateTime& other) const { return *this > other || *this == other; }

    // All calendar fields at once, for callers that need several; seconds rounded as above.
    struct Parts
    {
        calendar::SerialDay serial; // the calendar day, see calendar.h
        calendar::CivilDate date;
        int secondOfDay; // [0, 86399]
    };
    // Preconditions: the value is valid.
    Parts GetParts() const;
    // The calendar day of a valid value; 0 for any other.
    calendar::SerialDay GetSerialDay() const;

    // A DATE number on a plain linear scale, the serial day plus the fraction of the day, and
    // back. Moving a date by whole days is a subtraction on this scale.
    static double LinearFromDate(DATE date)
    {
        const double day = calendar::TruncDays(date);
        return day + std::fabs(date - day);
    }
    static DATE DateFromLinear(double linear)
    {
        // Before the epoch the fraction still counts forward from midnight.
        const double day = calendar::FloorDays(linear);
        const double fraction = linear - day;
        return day >= 0 ? day + fraction : day - fraction;
    }

    // Where GetCurrentTime reads the time; an empty function restores the system's local clock.
    // Returns the clock that was installed before.
    using Clock = std::function<COleDateTime()>;
    static Clock SetClock(Clock clock);

    DATE m_dt = 0.0;
    DateTimeStatus m_status = valid;

private:
    bool IsValid() const { return m_status == valid; }
    void SetLinear(double linear);
};

// A signed length of time in days, the fraction being part of a day.
class COleDateTimeSpan
{
public:
    COleDateTimeSpan() = default;
    explicit COleDateTimeSpan(double days);
    COleDateTimeSpan(long days, int hours, int minutes, int seconds);

    void SetDateTimeSpan(long days, int hours, int minutes, int seconds);

    // Whole days, truncated toward zero.
    long GetDays() const;
    double GetTotalDays() const { return m_span; }
    operator double() const { return m_span; } // NOLINT(google-explicit-constructor)

    COleDateTime::DateTimeStatus GetStatus() const { return m_status; }

    double m_span = 0.0;
    COleDateTime::DateTimeStatus m_status = COleDateTime::valid;
};
