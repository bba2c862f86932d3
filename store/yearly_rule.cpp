/*
 * Works out the days of a yearly recurrence once for a cycle of 400 years, then replays them for
 * the years asked for. The constructor repairs the parts and fills m_cycle through DaysOfYear,
 * which sorts what Candidates finds and picks the set positions from it. ForEachDay uses m_cycle
 * alone, turning its offsets back into dates and applying the start, the interval, the count and
 * the last day, which the cycle knows nothing of.
 */
#include "yearly_rule.h"

#include <algorithm>

namespace {

using calendar::CivilFromSerial;
using calendar::DayOfWeek;
using calendar::DaysInMonth;
using calendar::DaysInYear;
using calendar::SerialDay;
using calendar::SerialFromCivil;

using calendar::kLastYear;
// Must equal the size of m_cycle, which is indexed by year % kCycleYears.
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
    // In a run of 31 days, -1 gives 30 and -31 gives 0, while 0 and -32 name no day.
    if (place < 0 && -place <= length)
        return length + place;
    return -1;
}

// The first day of week 1 of a year: weeks start on weekStart, and week 1 is the first with at
// least four days in the year.
SerialDay FirstWeekStart(int year, int weekStart)
{
    const SerialDay january1 = SerialFromCivil(year, 1, 1);
    // With weeks from Monday (2), 1 January 2026 is a Thursday (5): back is 3 and week 1 starts on
    // 29 December 2025. 1 January 2021 is a Friday: back is 4, which leaves three days of that
    // week in the year, so week 1 starts on 4 January.
    const int back = (DayOfWeek(january1) - weekStart + 7) % 7; // [0, 6]
    return back <= 3 ? january1 - back : january1 - back + 7;
}

// The days with the weekday in [first, last]: the place-th from the start or the end, or all of
// them for place 0.
void AddWeekdays(
    SerialDay first, SerialDay last, int place, int weekday, std::vector<SerialDay>& days)
{
    if (weekday == 0)
        return;
    // For Mondays (2) in a month that begins on a Saturday (7), this adds (2 - 7 + 7) % 7 = 2 days
    // and gives the 3rd.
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

} // namespace

YearlyRule::YearlyRule(const YearlyRuleParts& parts, const calendar::CivilDate& start, int limit)
    : m_parts(parts), m_start(start)
{
    m_parts.interval = std::max(m_parts.interval, 1);
    // A month or weekday that is none names no day: the rule keeps the list, so that a list of
    // such alone gives nothing rather than every month or weekday.
    for (int& month : m_parts.months) {
        if (month < 1 || month > 12)
            month = 0;
    }
    for (auto& weekday : m_parts.weekdays) {
        if (weekday.second < 1 || weekday.second > 7)
            weekday.second = 0;
    }
    if (m_parts.weekStart < 1 || m_parts.weekStart > 7)
        m_parts.weekStart = 2;
    for (int place = 0; place < kCycleYears; ++place) {
        const int year = 2000 + place; // 2000 % 400 == 0
        const SerialDay january1 = SerialFromCivil(year, 1, 1);
        std::vector<int>& days = m_cycle[static_cast<std::size_t>(year % kCycleYears)];
        // An offset can be negative or run past the year's end, because numbered weeks cross New
        // Year: 29 December 2025 in week 1 of 2026 is kept as -3.
        for (const SerialDay day : DaysOfYear(year))
            days.push_back(static_cast<int>(day - january1));
        m_mostDaysAYear = std::max(m_mostDaysAYear, static_cast<int>(days.size()));
        // Emptying the cycle makes ForEachDay give nothing, while m_mostDaysAYear stays above the
        // limit so that a caller can tell why.
        if (m_mostDaysAYear > limit) {
            m_cycle = {};
            return;
        }
    }
}

// Expanded by the first list the rule names of weeks, days of the year, days of the month and
// weekdays, or else the first day's day in each month named; limited by the rest.
std::vector<SerialDay> YearlyRule::Candidates(int year) const
{
    const YearlyRuleParts& p = m_parts;
    std::vector<int> months = p.months;
    std::vector<SerialDay> days;
    if (!p.weekNumbers.empty()) {
        const SerialDay week1 = FirstWeekStart(year, p.weekStart);
        // A year has 52 or 53 weeks, counted up to week 1 of the next, so that -1 finds the last
        // week and 53 finds none in a shorter year.
        const int weeks = static_cast<int>((FirstWeekStart(year + 1, p.weekStart) - week1) / 7);
        for (const int number : p.weekNumbers) {
            if (const int at = Place(number, weeks); at >= 0) {
                for (int day = 0; day < 7; ++day)
                    days.push_back(week1 + 7 * at + day);
            }
        }
    } else if (!p.yearDays.empty()) {
        const SerialDay january1 = SerialFromCivil(year, 1, 1);
        for (const int number : p.yearDays) {
            if (const int at = Place(number, DaysInYear(year)); at >= 0)
                days.push_back(january1 + at);
        }
    } else if (!p.monthDays.empty()) {
        for (int month = 1; month <= 12; ++month) {
            if (!months.empty() && !Contains(months, month))
                continue;
            for (const int number : p.monthDays) {
                // A day the month lacks is left out, not moved: 31 gives nothing in April, while
                // -1 gives the last day of any month.
                if (const int at = Place(number, DaysInMonth(year, month)); at >= 0)
                    days.push_back(SerialFromCivil(year, month, at + 1));
            }
        }
        months.clear(); // applied
    } else if (!p.weekdays.empty()) {
        if (months.empty()) {
            // Without months a place counts through the whole year, so 20 with Monday is the
            // year's twentieth Monday; with months it counts within each month.
            for (const auto& [place, weekday] : p.weekdays)
                AddWeekdays(SerialFromCivil(year, 1, 1), SerialFromCivil(year, 12, 31), place,
                    weekday, days);
        } else {
            for (const int month : months) {
                if (month == 0)
                    continue;
                for (const auto& [place, weekday] : p.weekdays)
                    AddWeekdays(SerialFromCivil(year, month, 1),
                        SerialFromCivil(year, month, DaysInMonth(year, month)), place, weekday,
                        days);
            }
        }
        return days; // weekdays and months applied
    } else {
        if (months.empty())
            months.push_back(m_start.month);
        for (const int month : months) {
            // A rule that starts on 29 February gives days in leap years alone.
            if (month != 0 && m_start.day <= DaysInMonth(year, month))
                days.push_back(SerialFromCivil(year, month, m_start.day));
        }
        return days;
    }
    // The lists after the one that expanded limit its days.
    const auto keep = [&](const std::function<bool(SerialDay)>& kept) {
        days.erase(std::remove_if(days.begin(), days.end(), [&](SerialDay d) { return !kept(d); }),
            days.end());
    };
    if (!months.empty())
        keep([&](SerialDay day) { return Contains(months, CivilFromSerial(day).month); });
    if (!p.weekNumbers.empty() && !p.yearDays.empty()) {
        keep([&](SerialDay day) {
            const calendar::CivilDate date = CivilFromSerial(day);
            const int number = calendar::DayOfYear(date);
            const int length = DaysInYear(date.year);
            // The second test matches places from the end: 31 December of a year of 365 days is
            // 365 - 365 - 1 = -1.
            return Contains(p.yearDays, number) || Contains(p.yearDays, number - length - 1);
        });
    }
    if ((!p.weekNumbers.empty() || !p.yearDays.empty()) && !p.monthDays.empty()) {
        keep([&](SerialDay day) {
            const calendar::CivilDate date = CivilFromSerial(day);
            const int length = DaysInMonth(date.year, date.month);
            return Contains(p.monthDays, date.day) || Contains(p.monthDays, date.day - length - 1);
        });
    }
    if (!p.weekdays.empty()) {
        keep([&](SerialDay day) {
            // The place is ignored, since weekdays here limit days already found and do not count
            // through a month or year.
            return std::any_of(p.weekdays.begin(), p.weekdays.end(),
                [&](const auto& weekday) { return weekday.second == DayOfWeek(day); });
        });
    } else if (!p.weekNumbers.empty() && p.yearDays.empty() && p.monthDays.empty()) {
        // Week numbers alone have expanded to all seven days of each week, so the start's weekday
        // picks one of them.
        const int weekday = DayOfWeek(SerialFromCivil(m_start.year, m_start.month, m_start.day));
        keep([&](SerialDay day) { return DayOfWeek(day) == weekday; });
    }
    return days;
}

std::vector<SerialDay> YearlyRule::DaysOfYear(int year) const
{
    std::vector<SerialDay> days = Candidates(year);
    std::sort(days.begin(), days.end());
    // Positions count distinct days in order, so doubles from overlapping lists, such as month
    // days 31 and -1 in January, must go first.
    days.erase(std::unique(days.begin(), days.end()), days.end());
    if (m_parts.setPositions.empty())
        return days;
    std::vector<SerialDay> chosen;
    for (const int position : m_parts.setPositions) {
        if (const int at = Place(position, static_cast<int>(days.size())); at >= 0)
            chosen.push_back(days[static_cast<std::size_t>(at)]);
    }
    std::sort(chosen.begin(), chosen.end());
    // Two positions can meet on one day: 1 and -1 do when the year has a single candidate.
    chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
    return chosen;
}

void YearlyRule::ForEachDay(const std::function<void(SerialDay)>& add, SerialDay shownLast) const
{
    const SerialDay first = SerialFromCivil(m_start.year, m_start.month, m_start.day);
    const SerialDay last = std::min(shownLast,
        m_parts.until
            ? SerialFromCivil(m_parts.until->year, m_parts.until->month, m_parts.until->day)
            : SerialFromCivil(kLastYear, 12, 31));
    int given = 0;
    for (int year = m_start.year; year <= kLastYear; year += m_parts.interval) {
        const SerialDay january1 = SerialFromCivil(year, 1, 1);
        // The years 2000 to 2399 filled the cycle, so 1999 takes place 399, worked out for 2399.
        for (const int offset : m_cycle[static_cast<std::size_t>(year % kCycleYears)]) {
            const SerialDay day = january1 + offset;
            // Days before the start are passed over without using up the count.
            if (day < first)
                continue;
            // Days come in ascending order, so the first one past the end finishes the walk. With
            // a count of 3 the walk stops when a fourth day turns up.
            if (day > last || (m_parts.count > 0 && given == m_parts.count))
                return;
            ++given;
            add(day);
        }
    }
}
