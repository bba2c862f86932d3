// Rules spelt out by the program: yearly rules against libical, which follows RFC 5545 up to
// 2582, on a few hundred random rules; the places of BYDAY, the first day, ISO weeks, rules by
// days, weeks and months; and INTERVAL, COUNT and UNTIL against a plain walk to 9999.
#include "recurrence.h"

#include "event_days.h"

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
    RuleParts parts;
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
    RuleParts& p = rule.parts;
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
    // A place counts within the month where the rule names months, else within the year, also
    // where the weekdays limit days of the month or of the year.
    if (pick(0, 2) > 0) {
        for (int i = pick(1, 2); i > 0; --i) {
            const int place = pick(0, 2) == 0 ? 0 : nonZero(p.months.empty() ? 53 : 5);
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

std::vector<SerialDay> Ours(const RuleParts& parts, const CivilDate& start, int lastYear)
{
    std::vector<SerialDay> days;
    Recurrence(parts, start)
        .ForEachDay([&](SerialDay day) { days.push_back(day); }, SerialFromCivil(lastYear, 12, 31));
    return days;
}

// The rules compared end by their UNTIL, so that libical, which walks on through the years until
// it finds a day, stops at the last year compared.
std::vector<SerialDay> Libicals(const std::string& text, const CivilDate& start, int lastYear)
{
    const std::string until = ";UNTIL=" + std::to_string(lastYear) + "1231";
    icalrecurrencetype rule = icalrecurrencetype_from_string((text + until).c_str());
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

std::string DayText(const CivilDate& day)
{
    return std::to_string(day.year) + "-" + std::to_string(day.month) + "-"
        + std::to_string(day.day);
}

// Each rule from its first day as libical finds it from a random day, as calendar programs
// write the first day of a rule: a few hundred rules are as good as thousands, at a fraction of
// the time. A rule that gives no day costs libical a long search: a few such are compared.
TEST(Recurrence, SpellsOutRandomRulesAsLibicalDoes)
{
    std::mt19937 random(20261216);
    int compared = 0;
    int withoutDays = 0;
    for (int round = 0; round < 300; ++round) {
        const RandomRule rule = MakeRule(random);
        const CivilDate from {
            std::uniform_int_distribution<int>(1900, 2000)(random),
            std::uniform_int_distribution<int>(1, 12)(random),
            std::uniform_int_distribution<int>(1, 28)(random),
        };
        if (Recurrence(rule.parts, from).MostDaysAYear() > 31)
            continue;
        SCOPED_TRACE(rule.text + " from " + DayText(from));
        const int lastYear = from.year + 50;
        // From a day of its own choosing the rule gives that day, and maybe no other.
        const bool noDay = Ours(rule.parts, from, lastYear).size() == 1;
        if (noDay && withoutDays == 5)
            continue;
        const std::vector<SerialDay> libicals = Libicals(rule.text, from, lastYear);
        if (noDay) {
            ++withoutDays;
            EXPECT_LE(libicals.size(), 1U);
            continue;
        }
        if (libicals.empty()) {
            ADD_FAILURE() << "libical gives no day";
            continue;
        }
        const CivilDate start = calendar::CivilFromSerial(libicals.front());
        SCOPED_TRACE("first day " + DayText(start));
        EXPECT_EQ(Ours(rule.parts, start, lastYear), libicals);
        ++compared;
    }
    EXPECT_GT(compared, 150);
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
TEST(Recurrence, NumbersWeeksAsIsoDoes)
{
    for (const int week : { 1, 2, 26, 52, 53, -1, -2 }) {
        for (int weekday = 1; weekday <= 7; ++weekday) {
            SCOPED_TRACE(std::to_string(week) + " " + std::to_string(weekday));
            RuleParts parts;
            parts.weekNumbers = { week };
            parts.weekdays = { { 0, weekday } };
            std::vector<SerialDay> expected;
            for (SerialDay day = SerialFromCivil(1900, 1, 1); day <= SerialFromCivil(2400, 12, 31);
                 ++day) {
                const auto [year, number] = IsoWeek(day);
                const int weeks = IsoWeek(SerialFromCivil(year, 12, 28)).second;
                const bool named = week > 0 ? number == week : number == weeks + week + 1;
                if (calendar::DayOfWeek(day) == weekday && named && year >= 1900 && year <= 2400)
                    expected.push_back(day);
            }
            EXPECT_EQ(Ours(parts, calendar::CivilFromSerial(expected.front()), 2400), expected);
        }
    }
    RuleParts firstDaysWeekday;
    firstDaysWeekday.weekNumbers = { 20 };
    // From Wednesday 14 May 2025: the Wednesday of week 20.
    EXPECT_EQ(Ours(firstDaysWeekday, { 2025, 5, 14 }, 2026),
        (std::vector<SerialDay> { SerialFromCivil(2025, 5, 14), SerialFromCivil(2026, 5, 13) }));
    RuleParts fromSunday;
    fromSunday.weekNumbers = { 53 };
    fromSunday.weekdays = { { 0, 3 } };
    fromSunday.weekStart = 1;
    // Weeks from Sunday: 1980 has 53, the last from Sunday 28 December 1980; 1981 and 1982 have 52.
    EXPECT_EQ(Ours(fromSunday, { 1980, 12, 30 }, 1982),
        (std::vector<SerialDay> { SerialFromCivil(1980, 12, 30) }));
}

// Days of the month without months named: in every month, as RFC 5545 expands them.
TEST(Recurrence, TakesDaysOfTheMonthInEveryMonth)
{
    RuleParts parts;
    parts.monthDays = { -1 };
    const std::vector<SerialDay> days = Ours(parts, { 2024, 1, 31 }, 2024);
    ASSERT_EQ(days.size(), 12U);
    EXPECT_EQ(days[1], SerialFromCivil(2024, 2, 29));
    EXPECT_EQ(days[11], SerialFromCivil(2024, 12, 31));
}

// INTERVAL, COUNT and UNTIL against a plain walk over the years: Thanksgiving (the fourth
// Thursday of November) and 29 February, from starts far from the years libical follows.
TEST(Recurrence, KeepsItsIntervalCountAndLastDayTo9999)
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
        { "every 17 years", true, 17, 0, {}, { 3001, 11, 26 } },
        { "every 401 years", false, 401, 0, {}, { 1600, 2, 29 } },
        { "every 14699 years", true, 14699, 0, {}, { 2000, 11, 23 } },
        { "count past 2582", true, 1, 1000, {}, { 2000, 11, 23 } },
        { "count every 3 years", false, 3, 700, {}, { 1752, 2, 29 } },
        { "until past 2582", true, 2, 0, CivilDate { 3100, 1, 1 }, { 2000, 11, 23 } },
        { "until its start", false, 1, 0, CivilDate { 2000, 2, 29 }, { 2000, 2, 29 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RuleParts parts;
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

// A rule as written, from its first day to the end of a year.
struct WrittenRule
{
    const char* name;
    const char* rule;
    CivilDate start;
    int lastYear;
    std::vector<CivilDate> days;
};

void ExpectDays(const WrittenRule& c)
{
    SCOPED_TRACE(std::string(c.name) + ": " + c.rule);
    const std::optional<RuleText> rule = ReadRule(c.rule);
    ASSERT_TRUE(rule);
    std::vector<SerialDay> expected;
    for (const CivilDate& day : c.days)
        expected.push_back(SerialFromCivil(day.year, day.month, day.day));
    EXPECT_EQ(Ours(rule->parts, c.start, c.lastYear), expected);
}

// BYDAY with a place limits BYMONTHDAY and BYYEARDAY to the weekday at that place in the month
// where the rule names months, else in the year: the second Monday among the first fourteen
// days of January is the second Monday only.
TEST(Recurrence, CountsThePlaceOfAWeekdayThatLimitsDays)
{
    const WrittenRule cases[] = {
        { "second Monday of January among its first fourteen days",
            "FREQ=YEARLY;BYMONTH=1;BYMONTHDAY=1,2,3,4,5,6,7,8,9,10,11,12,13,14;BYDAY=2MO",
            { 2026, 1, 12 }, 2028, { { 2026, 1, 12 }, { 2027, 1, 11 }, { 2028, 1, 10 } } },
        { "first Monday of each month named, if in its first three days",
            "FREQ=YEARLY;BYMONTH=2,6;BYMONTHDAY=1,2,3;BYDAY=1MO", { 2027, 2, 1 }, 2030,
            { { 2027, 2, 1 }, { 2030, 6, 3 } } },
        { "last Friday of the year among its last seven days",
            "FREQ=YEARLY;BYYEARDAY=-1,-2,-3,-4,-5,-6,-7;BYDAY=-1FR", { 2026, 12, 25 }, 2028,
            { { 2026, 12, 25 }, { 2027, 12, 31 }, { 2028, 12, 29 } } },
        { "the 13th when it is a Friday, any Friday", "FREQ=YEARLY;BYMONTHDAY=13;BYDAY=FR",
            { 2026, 2, 13 }, 2027,
            { { 2026, 2, 13 }, { 2026, 3, 13 }, { 2026, 11, 13 }, { 2027, 8, 13 } } },
        { "the 20th Friday of the year, if in March", "FREQ=YEARLY;BYMONTHDAY=13,20;BYDAY=20FR",
            { 2026, 5, 15 }, 2030, { { 2026, 5, 15 } } },
    };
    for (const WrittenRule& c : cases)
        ExpectDays(c);
}

// The first day (DTSTART) is the first day a rule gives and counts towards COUNT, also where
// the rule would not give it, or would give it in the year of weeks before.
TEST(Recurrence, GivesItsFirstDayFirst)
{
    const WrittenRule cases[] = {
        { "a Friday of week 53 of the year before", "FREQ=YEARLY;BYWEEKNO=53;BYDAY=FR",
            { 2027, 1, 1 }, 2040, { { 2027, 1, 1 }, { 2032, 12, 31 }, { 2038, 1, 1 } } },
        { "a first day the rule does not give", "FREQ=YEARLY;BYMONTH=11;BYDAY=4TH;COUNT=3",
            { 2026, 1, 1 }, 2030, { { 2026, 1, 1 }, { 2026, 11, 26 }, { 2027, 11, 25 } } },
        { "a first day after its UNTIL", "FREQ=YEARLY;UNTIL=20200101", { 2026, 3, 1 }, 2030,
            { { 2026, 3, 1 } } },
    };
    for (const WrittenRule& c : cases)
        ExpectDays(c);
}

// Rules by days, weeks and months, as calendar programs write holidays of several days, a
// closing every Friday for a while, or a yearly day every twelve months.
TEST(Recurrence, FollowsRulesByDaysWeeksAndMonths)
{
    const WrittenRule cases[] = {
        { "three days", "FREQ=DAILY;COUNT=3", { 2026, 12, 24 }, 2030,
            { { 2026, 12, 24 }, { 2026, 12, 25 }, { 2026, 12, 26 } } },
        { "every other day until", "FREQ=DAILY;INTERVAL=2;UNTIL=20270104", { 2026, 12, 29 }, 2030,
            { { 2026, 12, 29 }, { 2026, 12, 31 }, { 2027, 1, 2 }, { 2027, 1, 4 } } },
        { "days of February only", "FREQ=DAILY;BYMONTH=2;COUNT=4", { 2027, 1, 30 }, 2030,
            { { 2027, 1, 30 }, { 2027, 2, 1 }, { 2027, 2, 2 }, { 2027, 2, 3 } } },
        { "two weeks", "FREQ=WEEKLY;COUNT=2", { 2026, 12, 24 }, 2030,
            { { 2026, 12, 24 }, { 2026, 12, 31 } } },
        { "Mondays and Fridays until", "FREQ=WEEKLY;BYDAY=MO,FR;UNTIL=20270111", { 2026, 12, 28 },
            2030,
            { { 2026, 12, 28 }, { 2027, 1, 1 }, { 2027, 1, 4 }, { 2027, 1, 8 }, { 2027, 1, 11 } } },
        { "every other week from Sunday", "FREQ=WEEKLY;INTERVAL=2;WKST=SU;BYDAY=SU,SA;COUNT=4",
            { 2026, 12, 26 }, 2030,
            { { 2026, 12, 26 }, { 2027, 1, 3 }, { 2027, 1, 9 }, { 2027, 1, 17 } } },
        { "the last working day of four months",
            "FREQ=MONTHLY;BYDAY=MO,TU,WE,TH,FR;BYSETPOS=-1;COUNT=4", { 2026, 1, 30 }, 2030,
            { { 2026, 1, 30 }, { 2026, 2, 27 }, { 2026, 3, 31 }, { 2026, 4, 30 } } },
        { "the 31st of months that have one", "FREQ=MONTHLY;UNTIL=20260601", { 2026, 1, 31 }, 2030,
            { { 2026, 1, 31 }, { 2026, 3, 31 }, { 2026, 5, 31 } } },
        { "every twelve months", "FREQ=MONTHLY;INTERVAL=12", { 2024, 2, 29 }, 2032,
            { { 2024, 2, 29 }, { 2028, 2, 29 }, { 2032, 2, 29 } } },
        { "every 24 months on the second Sunday", "FREQ=MONTHLY;INTERVAL=24;BYDAY=2SU",
            { 2026, 5, 10 }, 2030, { { 2026, 5, 10 }, { 2028, 5, 14 }, { 2030, 5, 12 } } },
        { "every twelve months in a month it does not name", "FREQ=MONTHLY;INTERVAL=12;BYMONTH=6",
            { 2026, 5, 10 }, 2030, { { 2026, 5, 10 } } },
        { "every other year by week", "FREQ=YEARLY;INTERVAL=2;BYWEEKNO=20;BYDAY=MO",
            { 2026, 5, 11 }, 2031, { { 2026, 5, 11 }, { 2028, 5, 15 }, { 2030, 5, 13 } } },
    };
    for (const WrittenRule& c : cases)
        ExpectDays(c);
}

// A month or weekday that is none (BYMONTH=13) names no day: the rule gives its first day alone.
TEST(Recurrence, AMonthOrWeekdayThatIsNoneGivesNoDay)
{
    RuleParts byMonth;
    byMonth.months = { 13 };
    RuleParts byWeekday = byMonth;
    byWeekday.weekdays = { { 0, 2 }, { -1, 6 } };
    byWeekday.setPositions = { -1 };
    RuleParts noWeekday;
    noWeekday.months = { 5 };
    noWeekday.weekdays = { { 1, 9 } };
    const struct
    {
        const char* name;
        RuleParts parts;
    } cases[] = {
        { "month 13", byMonth },
        { "weekdays of month 13", byWeekday },
        { "weekday 9", noWeekday },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Ours(c.parts, { 2026, 1, 1 }, 2100),
            std::vector<SerialDay> { SerialFromCivil(2026, 1, 1) });
    }
}

} // namespace
