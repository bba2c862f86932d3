// Yearly rules spelt out by the program against libical, which follows RFC 5545 up to 2582, on
// random rules; and INTERVAL, COUNT and UNTIL against a plain walk over the years.
#include "yearly_rule.h"

#include <libical/ical.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using calendar::CivilDate;
using calendar::SerialDay;
using calendar::SerialFromCivil;

const char* const kWeekdays[] = { "SU", "MO", "TU", "WE", "TH", "FR", "SA" };

// A random rule, as text and as the lists it names.
struct RandomRule
{
    std::string text = "FREQ=YEARLY";
    YearlyRuleParts parts;
};

std::string Join(const std::vector<int>& values)
{
    std::string text;
    for (const int value : values)
        text += (text.empty() ? "" : ",") + std::to_string(value);
    return text;
}

RandomRule MakeRule(std::mt19937& random)
{
    const auto pick
        = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const auto nonZero = [&](int most) {
        const int value = pick(1, most);
        return pick(0, 1) ? value : -value;
    };
    RandomRule rule;
    YearlyRuleParts& p = rule.parts;
    for (int i = pick(0, 2); i > 0; --i)
        p.months.push_back(pick(1, 12));
    switch (pick(0, 3)) {
    // libical gives nothing for days of the year within months named, and its week numbers
    // miss weeks: days of the year are compared without months, week numbers in a test of
    // their own.
    case 1:
    case 2:
        for (int i = pick(1, 3); i > 0; --i)
            p.yearDays.push_back(nonZero(366));
        p.months.clear();
        break;
    case 3:
        // libical keeps days of the month to the first day's month when the rule names none,
        // where RFC 5545 takes every month: compared with a month named here.
        for (int i = pick(1, 3); i > 0; --i)
            p.monthDays.push_back(nonZero(31));
        if (p.months.empty())
            p.months.push_back(pick(1, 12));
        break;
    default:
        break;
    }
    const bool limitedByWeekday = !p.yearDays.empty() || !p.monthDays.empty();
    if (pick(0, 2) > 0) {
        for (int i = pick(1, 2); i > 0; --i) {
            const int place
                = limitedByWeekday || pick(0, 2) == 0 ? 0 : nonZero(p.months.empty() ? 53 : 5);
            p.weekdays.emplace_back(place, pick(1, 7));
        }
    }
    if (pick(0, 4) == 0)
        p.setPositions.push_back(nonZero(3));
    // libical takes a value named twice for two: each once here.
    for (std::vector<int>* list : { &p.months, &p.yearDays, &p.monthDays }) {
        std::sort(list->begin(), list->end());
        list->erase(std::unique(list->begin(), list->end()), list->end());
    }
    std::sort(p.weekdays.begin(), p.weekdays.end());
    p.weekdays.erase(std::unique(p.weekdays.begin(), p.weekdays.end()), p.weekdays.end());
    p.weekStart = pick(1, 7);
    if (!p.months.empty())
        rule.text += ";BYMONTH=" + Join(p.months);
    if (!p.yearDays.empty())
        rule.text += ";BYYEARDAY=" + Join(p.yearDays);
    if (!p.monthDays.empty())
        rule.text += ";BYMONTHDAY=" + Join(p.monthDays);
    if (!p.weekdays.empty()) {
        std::string days;
        for (const auto& [place, weekday] : p.weekdays)
            days += (days.empty() ? "" : ",") + (place ? std::to_string(place) : std::string())
                + kWeekdays[weekday - 1];
        rule.text += ";BYDAY=" + days;
    }
    if (!p.setPositions.empty())
        rule.text += ";BYSETPOS=" + Join(p.setPositions);
    rule.text += std::string(";WKST=") + kWeekdays[p.weekStart - 1];
    return rule;
}

std::vector<SerialDay> Ours(const YearlyRuleParts& parts, const CivilDate& start, int lastYear)
{
    std::vector<SerialDay> days;
    const SerialDay last = SerialFromCivil(lastYear, 12, 31);
    YearlyRule(parts, start).ForEachDay([&](SerialDay day) {
        if (day <= last)
            days.push_back(day);
    });
    return days;
}

std::vector<SerialDay> Libicals(const std::string& text, const CivilDate& start, int lastYear)
{
    icalrecurrencetype rule = icalrecurrencetype_from_string(text.c_str());
    char first[16];
    std::snprintf(first, sizeof first, "%04d%02d%02d", start.year, start.month, start.day);
    icalrecur_iterator* occurrences = icalrecur_iterator_new(rule, icaltime_from_string(first));
    std::vector<SerialDay> days;
    for (icaltimetype day = icalrecur_iterator_next(occurrences);
         !icaltime_is_null_time(day) && day.year <= lastYear;
         day = icalrecur_iterator_next(occurrences))
        days.push_back(SerialFromCivil(day.year, day.month, day.day));
    icalrecur_iterator_free(occurrences);
    std::free(rule.rscale);
    return days;
}

TEST(YearlyRule, SpellsOutRandomRulesAsLibicalDoes)
{
    std::mt19937 random(20261216);
    int compared = 0;
    for (int round = 0; round < 2000; ++round) {
        const RandomRule rule = MakeRule(random);
        const CivilDate start {
            std::uniform_int_distribution<int>(1900, 2000)(random),
            std::uniform_int_distribution<int>(1, 12)(random),
            std::uniform_int_distribution<int>(1, 28)(random),
        };
        if (YearlyRule(rule.parts, start).MostDaysAYear() > 31)
            continue;
        SCOPED_TRACE(rule.text + " from " + std::to_string(start.year) + "-"
            + std::to_string(start.month) + "-" + std::to_string(start.day));
        const int lastYear = start.year + 100;
        ASSERT_EQ(Ours(rule.parts, start, lastYear), Libicals(rule.text, start, lastYear));
        ++compared;
    }
    EXPECT_GT(compared, 1000);
}

// The ISO week of a day: the week of its Thursday, counted in the Thursday's year.
std::pair<int, int> IsoWeek(SerialDay day)
{
    const SerialDay thursday = day - (calendar::DayOfWeek(day) + 5) % 7 + 3;
    const CivilDate date = calendar::CivilFromSerial(thursday);
    return { date.year, (calendar::DayOfYear(date) - 1) / 7 + 1 };
}

// Weeks from Monday are the ISO weeks, 52 or 53 a year, the first and the last spilling over
// the turn of the year; without weekdays, the first day's weekday.
TEST(YearlyRule, NumbersWeeksAsIsoDoes)
{
    for (const int week : { 1, 2, 26, 52, 53, -1, -2 }) {
        for (int weekday = 1; weekday <= 7; ++weekday) {
            SCOPED_TRACE(std::to_string(week) + " " + std::to_string(weekday));
            YearlyRuleParts parts;
            parts.weekNumbers = { week };
            parts.weekdays = { { 0, weekday } };
            const CivilDate start { 1900, 1, 1 };
            std::vector<SerialDay> expected;
            for (SerialDay day = SerialFromCivil(1900, 1, 1); day <= SerialFromCivil(2400, 12, 31);
                 ++day) {
                const auto [year, number] = IsoWeek(day);
                const int weeks = IsoWeek(SerialFromCivil(year, 12, 28)).second;
                const bool named = week > 0 ? number == week : number == weeks + week + 1;
                if (calendar::DayOfWeek(day) == weekday && named && year >= 1900 && year <= 2400)
                    expected.push_back(day);
            }
            EXPECT_EQ(Ours(parts, start, 2400), expected);
        }
    }
    YearlyRuleParts firstDaysWeekday;
    firstDaysWeekday.weekNumbers = { 20 };
    // Wednesday 1 January 2025: the Wednesday of week 20.
    EXPECT_EQ(Ours(firstDaysWeekday, { 2025, 1, 1 }, 2026),
        (std::vector<SerialDay> { SerialFromCivil(2025, 5, 14), SerialFromCivil(2026, 5, 13) }));
    YearlyRuleParts fromSunday;
    fromSunday.weekNumbers = { 53 };
    fromSunday.weekdays = { { 0, 3 } };
    fromSunday.weekStart = 1;
    // Weeks from Sunday: 1980 has 53, the last from Sunday 28 December 1980.
    EXPECT_EQ(Ours(fromSunday, { 1978, 1, 1 }, 1982),
        (std::vector<SerialDay> { SerialFromCivil(1980, 12, 30) }));
}

// Days of the month without months named: in every month, as RFC 5545 expands them.
TEST(YearlyRule, TakesDaysOfTheMonthInEveryMonth)
{
    YearlyRuleParts parts;
    parts.monthDays = { -1 };
    const std::vector<SerialDay> days = Ours(parts, { 2024, 1, 15 }, 2024);
    ASSERT_EQ(days.size(), 12U);
    EXPECT_EQ(days[1], SerialFromCivil(2024, 2, 29));
    EXPECT_EQ(days[11], SerialFromCivil(2024, 12, 31));
}

// INTERVAL, COUNT and UNTIL against a plain walk over the years: Thanksgiving (the fourth
// Thursday of November) and 29 February, from starts far from the years libical follows.
TEST(YearlyRule, KeepsItsIntervalCountAndLastDayTo9999)
{
    const auto thanksgiving = [](int year) {
        const SerialDay first = SerialFromCivil(year, 11, 1);
        return std::optional<SerialDay>(first + (5 - calendar::DayOfWeek(first) + 7) % 7 + 21);
    };
    const auto leapDay = [](int year) {
        return calendar::IsLeapYear(year) ? std::optional<SerialDay>(SerialFromCivil(year, 2, 29))
                                          : std::nullopt;
    };
    struct Case
    {
        const char* name;
        bool moving; // Thanksgiving, else 29 February
        int interval;
        int count;
        std::optional<CivilDate> until;
        CivilDate start;
    };
    const Case cases[] = {
        { "every year", true, 1, 0, {}, { 1942, 11, 26 } },
        { "every 7 years", true, 7, 0, {}, { 1942, 11, 26 } },
        { "every 9 years", true, 9, 0, {}, { 1700, 11, 25 } },
        { "every 13 years", false, 13, 0, {}, { 1752, 2, 29 } },
        { "every 17 years", true, 17, 0, {}, { 3001, 11, 22 } },
        { "every 401 years", false, 401, 0, {}, { 1600, 2, 29 } },
        { "every 14699 years", true, 14699, 0, {}, { 2000, 11, 23 } },
        { "count past 2582", true, 1, 1000, {}, { 2000, 11, 23 } },
        { "count every 3 years", false, 3, 700, {}, { 1752, 2, 29 } },
        { "until past 2582", true, 2, 0, CivilDate { 3100, 1, 1 }, { 2000, 11, 23 } },
        { "until its start", false, 1, 0, CivilDate { 2000, 2, 29 }, { 2000, 2, 29 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        YearlyRuleParts parts;
        parts.interval = c.interval;
        parts.count = c.count;
        parts.until = c.until;
        if (c.moving) {
            parts.months = { 11 };
            parts.weekdays = { { 4, 5 } };
        }
        std::vector<SerialDay> expected;
        const SerialDay first = SerialFromCivil(c.start.year, c.start.month, c.start.day);
        for (int year = c.start.year; year <= 9999; year += c.interval) {
            const std::optional<SerialDay> day = c.moving ? thanksgiving(year) : leapDay(year);
            if (!day || *day < first)
                continue;
            if (c.until && *day > SerialFromCivil(c.until->year, c.until->month, c.until->day))
                break;
            if (c.count && static_cast<int>(expected.size()) == c.count)
                break;
            expected.push_back(*day);
        }
        EXPECT_EQ(Ours(parts, c.start, 9999), expected);
    }
}

} // namespace

namespace {

// A month or weekday that is none (BYMONTH=13) names no day: the rule gives nothing.
TEST(YearlyRule, AMonthOrWeekdayThatIsNoneGivesNoDay)
{
    YearlyRuleParts byMonth;
    byMonth.months = { 13 };
    YearlyRuleParts byWeekday = byMonth;
    byWeekday.weekdays = { { 0, 2 }, { -1, 6 } };
    byWeekday.setPositions = { -1 };
    YearlyRuleParts noWeekday;
    noWeekday.months = { 5 };
    noWeekday.weekdays = { { 1, 9 } };
    for (const YearlyRuleParts& parts : { byMonth, byWeekday, noWeekday }) {
        SCOPED_TRACE(parts.weekdays.size());
        EXPECT_TRUE(Ours(parts, { 2026, 1, 1 }, 2100).empty());
    }
}

} // namespace
