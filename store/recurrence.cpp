#include "recurrence.h"

#include <algorithm>

namespace {

using calendar::CivilDate;
using calendar::CivilFromSerial;
using calendar::DayOfWeek;
using calendar::DaysInMonth;
using calendar::DaysInYear;
using calendar::SerialDay;
using calendar::SerialFromCivil;

using calendar::kLastDay;
using calendar::kLastYear;
constexpr int kCycleYears = 400;

bool Contains(const std::vector<int>& list, int value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The day a place counts to in a run of length days (1 the first, -1 the last), from 0; -1 when
// there is no such day.
int Place(int place, int length)
{
    if (place > 0 && place <= length)
        return place - 1;
    if (place < 0 && -place <= length)
        return length + place;
    return -1;
}

// Whether a number counted in a run of length (1 the first) is named, from the start or the end.
bool Named(const std::vector<int>& list, int number, int length)
{
    return Contains(list, number) || Contains(list, number - length - 1);
}

// The first day of week 1 of a year: weeks start on weekStart, and week 1 is the first with at
// least four days in the year.
SerialDay FirstWeekStart(int year, int weekStart)
{
    const SerialDay january1 = SerialFromCivil(year, 1, 1);
    const int back = (DayOfWeek(january1) - weekStart + 7) % 7; // [0, 6]
    return back <= 3 ? january1 - back : january1 - back + 7;
}

SerialDay Serial(const CivilDate& date)
{
    return SerialFromCivil(date.year, date.month, date.day);
}

SerialDay LastOfMonth(const CivilDate& date)
{
    return SerialFromCivil(date.year, date.month, DaysInMonth(date.year, date.month));
}

// The days with the weekday in [first, last]: the place-th from the start or the end, or all of
// them for place 0.
void AddWeekdays(
    SerialDay first, SerialDay last, int place, int weekday, std::vector<SerialDay>& days)
{
    if (weekday == 0)
        return;
    const SerialDay firstOne = first + (weekday - DayOfWeek(first) + 7) % 7;
    const SerialDay lastOne = last - (DayOfWeek(last) - weekday + 7) % 7;
    if (firstOne > last)
        return;
    const int many = static_cast<int>((lastOne - firstOne) / 7) + 1;
    if (place == 0) {
        for (SerialDay day = firstOne; day <= lastOne; day += 7)
            days.push_back(day);
    } else if (const int at = Place(place, many); at >= 0) {
        days.push_back(firstOne + 7 * at);
    }
}

bool NamesNoDay(const RuleParts& p)
{
    return p.weekNumbers.empty() && p.yearDays.empty() && p.monthDays.empty() && p.weekdays.empty();
}

} // namespace

bool RepeatsByYears(const RuleParts& parts)
{
    return parts.frequency == Frequency::Yearly
        || (parts.frequency == Frequency::Monthly && parts.interval > 0
            && parts.interval % 12 == 0);
}

Recurrence::Recurrence(const RuleParts& parts, const CivilDate& start, int limit)
    : m_parts(parts), m_start(start)
{
    RuleParts& p = m_parts;
    p.interval = std::max(p.interval, 1);
    // A month or weekday that is none names no day: the rule keeps the list, so that a list of
    // such alone gives nothing rather than every month or weekday.
    for (int& month : p.months) {
        if (month < 1 || month > 12)
            month = 0;
    }
    for (auto& weekday : p.weekdays) {
        if (weekday.second < 1 || weekday.second > 7)
            weekday.second = 0;
    }
    if (p.weekStart < 1 || p.weekStart > 7)
        p.weekStart = 2;
    // Every twelfth month is a day of the year: the rule is yearly, in the first day's month.
    if (p.frequency == Frequency::Monthly && RepeatsByYears(p)) {
        p.frequency = Frequency::Yearly;
        p.interval /= 12;
        p.months = { p.months.empty() || Contains(p.months, start.month) ? start.month : 0 };
    }
    const std::pair<int, int> startWeekday { 0, DayOfWeek(Serial(start)) };
    switch (p.frequency) {
    case Frequency::Yearly:
        if (NamesNoDay(p)) {
            if (p.months.empty())
                p.months.push_back(start.month);
            p.monthDays.push_back(start.day);
        } else if (!p.weekNumbers.empty() && p.weekdays.empty() && p.yearDays.empty()
            && p.monthDays.empty()) {
            p.weekdays.push_back(startWeekday);
        }
        m_placesInMonth = !p.months.empty();
        break;
    case Frequency::Monthly:
        if (NamesNoDay(p))
            p.monthDays.push_back(start.day);
        m_placesInMonth = true;
        break;
    case Frequency::Weekly:
        if (NamesNoDay(p))
            p.weekdays.push_back(startWeekday);
        [[fallthrough]];
    case Frequency::Daily:
        // A place means nothing within a week or a day.
        for (auto& weekday : p.weekdays)
            weekday.first = 0;
        break;
    }
    if (p.frequency != Frequency::Yearly)
        return;
    for (int place = 0; place < kCycleYears; ++place) {
        const int year = 2000 + place; // 2000 % 400 == 0
        const SerialDay january1 = SerialFromCivil(year, 1, 1);
        std::vector<int>& days = m_cycle[static_cast<std::size_t>(year % kCycleYears)];
        for (const SerialDay day : DaysOfYear(year))
            days.push_back(static_cast<int>(day - january1));
        m_mostDaysAYear = std::max(m_mostDaysAYear, static_cast<int>(days.size()));
        if (m_mostDaysAYear > limit) {
            m_cycle = {};
            return;
        }
    }
}

// The week a day falls in is its number in the year of weeks it belongs to, which for the first
// and last days of a calendar year may be the year before or after.
bool Recurrence::InWeeks(SerialDay day) const
{
    const int weekStart = m_parts.weekStart;
    int year = CivilFromSerial(day).year;
    SerialDay week1 = FirstWeekStart(year, weekStart);
    if (day < week1) {
        --year;
        week1 = FirstWeekStart(year, weekStart);
    } else if (const SerialDay next = FirstWeekStart(year + 1, weekStart); day >= next) {
        ++year;
        week1 = next;
    }
    const int weeks = static_cast<int>((FirstWeekStart(year + 1, weekStart) - week1) / 7);
    return Named(m_parts.weekNumbers, static_cast<int>((day - week1) / 7) + 1, weeks);
}

// Whether the day is the place-th of its weekday in its month or year.
bool Recurrence::AtPlace(SerialDay day, int place) const
{
    const CivilDate date = CivilFromSerial(day);
    const SerialDay first = m_placesInMonth ? SerialFromCivil(date.year, date.month, 1)
                                            : SerialFromCivil(date.year, 1, 1);
    const SerialDay last = m_placesInMonth ? LastOfMonth(date) : SerialFromCivil(date.year, 12, 31);
    return place > 0 ? (day - first) / 7 + 1 == place : (last - day) / 7 + 1 == -place;
}

bool Recurrence::Matches(SerialDay day) const
{
    const RuleParts& p = m_parts;
    const CivilDate date = CivilFromSerial(day);
    if (!p.months.empty() && !Contains(p.months, date.month))
        return false;
    if (!p.weekNumbers.empty() && !InWeeks(day))
        return false;
    if (!p.yearDays.empty() && !Named(p.yearDays, calendar::DayOfYear(date), DaysInYear(date.year)))
        return false;
    if (!p.monthDays.empty() && !Named(p.monthDays, date.day, DaysInMonth(date.year, date.month)))
        return false;
    if (!p.weekdays.empty()) {
        const int weekday = DayOfWeek(day);
        return std::any_of(p.weekdays.begin(), p.weekdays.end(), [&](const auto& named) {
            return named.second == weekday && (named.first == 0 || AtPlace(day, named.first));
        });
    }
    return true;
}

// The days chosen by BYSETPOS among the sorted days of one repetition.
std::vector<SerialDay> Recurrence::Chosen(std::vector<SerialDay> days) const
{
    if (m_parts.setPositions.empty())
        return days;
    std::vector<SerialDay> chosen;
    for (const int position : m_parts.setPositions) {
        if (const int at = Place(position, static_cast<int>(days.size())); at >= 0)
            chosen.push_back(days[static_cast<std::size_t>(at)]);
    }
    std::sort(chosen.begin(), chosen.end());
    chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
    return chosen;
}

// The days that the first list named of weeks, days of the year, days of the month and
// weekdays gives, kept where every list names them.
std::vector<SerialDay> Recurrence::DaysOfYear(int year) const
{
    const RuleParts& p = m_parts;
    std::vector<SerialDay> days;
    const SerialDay january1 = SerialFromCivil(year, 1, 1);
    const SerialDay december31 = SerialFromCivil(year, 12, 31);
    if (!p.weekNumbers.empty()) {
        for (int weekYear = year - 1; weekYear <= year + 1; ++weekYear) {
            const SerialDay week1 = FirstWeekStart(weekYear, p.weekStart);
            const int weeks
                = static_cast<int>((FirstWeekStart(weekYear + 1, p.weekStart) - week1) / 7);
            for (const int number : p.weekNumbers) {
                const int at = Place(number, weeks);
                for (int day = 0; at >= 0 && day < 7; ++day) {
                    const SerialDay one = week1 + 7 * at + day;
                    if (one >= january1 && one <= december31)
                        days.push_back(one);
                }
            }
        }
    } else if (!p.yearDays.empty()) {
        for (const int number : p.yearDays) {
            if (const int at = Place(number, DaysInYear(year)); at >= 0)
                days.push_back(january1 + at);
        }
    } else if (!p.monthDays.empty()) {
        for (int month = 1; month <= 12; ++month) {
            if (!p.months.empty() && !Contains(p.months, month))
                continue;
            for (const int number : p.monthDays) {
                if (const int at = Place(number, DaysInMonth(year, month)); at >= 0)
                    days.push_back(SerialFromCivil(year, month, at + 1));
            }
        }
    } else if (p.months.empty()) {
        for (const auto& [place, weekday] : p.weekdays)
            AddWeekdays(january1, december31, place, weekday, days);
    } else {
        for (const int month : p.months) {
            if (month == 0)
                continue;
            const SerialDay first = SerialFromCivil(year, month, 1);
            for (const auto& [place, weekday] : p.weekdays)
                AddWeekdays(first, LastOfMonth({ year, month, 1 }), place, weekday, days);
        }
    }
    days.erase(
        std::remove_if(days.begin(), days.end(), [this](SerialDay d) { return !Matches(d); }),
        days.end());
    std::sort(days.begin(), days.end());
    days.erase(std::unique(days.begin(), days.end()), days.end());
    return Chosen(std::move(days));
}

std::vector<SerialDay> Recurrence::DaysBetween(SerialDay first, SerialDay last) const
{
    std::vector<SerialDay> days;
    for (SerialDay day = first; day <= last; ++day) {
        if (Matches(day))
            days.push_back(day);
    }
    return Chosen(std::move(days));
}

SerialDay Recurrence::NextPeriod(SerialDay period) const
{
    if (m_parts.frequency == Frequency::Monthly) {
        const CivilDate date = CivilFromSerial(period);
        const std::int64_t month
            = date.year * std::int64_t { 12 } + date.month - 1 + m_parts.interval;
        return SerialFromCivil(static_cast<int>(month / 12), static_cast<int>(month % 12) + 1, 1);
    }
    return period
        + (m_parts.frequency == Frequency::Weekly ? 7 : 1) * SerialDay { m_parts.interval };
}

void Recurrence::ForEachDay(const std::function<void(SerialDay)>& add, SerialDay shownLast) const
{
    const SerialDay first = Serial(m_start);
    if (first > shownLast)
        return;
    add(first);
    const SerialDay last = std::min(shownLast, m_parts.until ? Serial(*m_parts.until) : kLastDay);
    int given = 1;
    // Gives the day unless the rule has ended; false once it has.
    const auto give = [&](SerialDay day) {
        if (day <= first)
            return true;
        if (day > last || (m_parts.count > 0 && given >= m_parts.count))
            return false;
        ++given;
        add(day);
        return true;
    };
    if (m_parts.frequency == Frequency::Yearly) {
        for (int year = m_start.year; year <= kLastYear; year += m_parts.interval) {
            const SerialDay january1 = SerialFromCivil(year, 1, 1);
            if (january1 > last)
                return;
            for (const int offset : m_cycle[static_cast<std::size_t>(year % kCycleYears)]) {
                if (!give(january1 + offset))
                    return;
            }
        }
        return;
    }
    SerialDay period = first;
    if (m_parts.frequency == Frequency::Monthly)
        period = SerialFromCivil(m_start.year, m_start.month, 1);
    else if (m_parts.frequency == Frequency::Weekly)
        period = first - (DayOfWeek(first) - m_parts.weekStart + 7) % 7;
    // A day alone is kept when BYSETPOS, if any, takes the first or last of one.
    const std::vector<int>& positions = m_parts.setPositions;
    const bool dayAloneKept
        = positions.empty() || Contains(positions, 1) || Contains(positions, -1);
    for (; period <= last; period = NextPeriod(period)) {
        if (m_parts.frequency == Frequency::Daily) {
            if (dayAloneKept && Matches(period) && !give(period))
                return;
            continue;
        }
        const SerialDay periodLast = m_parts.frequency == Frequency::Monthly
            ? LastOfMonth(CivilFromSerial(period))
            : period + 6;
        for (const SerialDay day : DaysBetween(period, periodLast)) {
            if (!give(day))
                return;
        }
    }
}
