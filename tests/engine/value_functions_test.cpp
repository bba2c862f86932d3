// The difference and the steps as functions of values give what the window's engine gives for
// the same days, weekdays, holidays and choices.
#include "difference.h"
#include "recording_engine.h"
#include "stepped_date.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <vector>

// Runs each case twice and asserts equal results: once through RecordingEngine, whose fields are
// filled in and which is then told to recalculate or step, and once through DifferenceBetween or
// SteppedDate, which take everything as arguments. FromEngine and StepInEngine put a Choice into
// the engine's fields, while Rules turns the same Choice into the LeftOut the value functions
// read. Cases mix hand-picked edges with draws from generators of fixed seed, so a failure comes
// back on the next run and SCOPED_TRACE names its dates and choice. This printing operator stays
// outside the unnamed namespace so that gtest can find it when it reports two unequal differences.
std::ostream& operator<<(std::ostream& out, const Difference& d)
{
    return out << d.days << "; " << d.weeks << " " << d.weekDays << "; " << d.months << " "
               << d.monthDays << "; " << d.years << " " << d.yearMonths << " " << d.yearDays << "; "
               << d.dayOfYear1 << " " << d.dayOfYear2;
}

namespace {

using calendar::CivilDate;
using calendar::SerialDay;
using calendar::SerialFromCivil;

struct Choice
{
    std::vector<int> skipped; // days of the week, 1 = Sunday ... 7 = Saturday
    bool holidays;
    bool includeEnd;
};

// Fills in the engine's inputs first and calls Recalculate last, so the fields read afterwards
// belong to these dates and this choice. The two day-of-year numbers have update calls of their
// own, made once the dates are set.
Difference FromEngine(const CivilDate& first, const CivilDate& second, const Choice& choice,
    const HolidayDays& holidays)
{
    RecordingEngine engine;
    engine.SetDates(COleDateTime(first.year, first.month, first.day, 0, 0, 0),
        COleDateTime(second.year, second.month, second.day, 0, 0, 0));
    engine.UpdateDayOfYear1();
    engine.UpdateDayOfYear2();
    engine.SkipWeekdays({});
    for (const int dow : choice.skipped)
        engine.m_bSkipDay[BoxOfDayOfWeek(dow)] = TRUE;
    // The engine gets a pointer to the caller's list, not a copy made here; the list outlives this
    // local engine. Null stands for holidays switched off.
    engine.m_pHolidays = choice.holidays ? &holidays : nullptr;
    engine.m_bIncludeEndDate = choice.includeEnd ? TRUE : FALSE;
    engine.Recalculate();
    // The values are matched to the members of Difference by position alone, so this order must
    // follow the declaration there.
    return { engine.m_nDays, engine.m_nWeeks, engine.m_nWeekDays, engine.m_nMonths,
        engine.m_nMonthDays, engine.m_nYears, engine.m_nYearMonths, engine.m_nYearDays,
        engine.m_nDayOfYear1, engine.m_nDayOfYear2 };
}

// The weekdays and holidays of a choice as the value functions take them.
class Rules
{
public:
    // Each member is built from the ones before it, and C++ initialises members in the order they
    // are declared, not the order written here: moving m_kept above m_weekdays would read an
    // unbuilt object. A choice with holidays on but an empty list is treated as one with holidays
    // off.
    Rules(const Choice& choice, const HolidayDays& holidays)
        : m_weekdays(SkipByDow(choice)),
          m_holidays(choice.holidays && !holidays.Empty()),
          m_kept(m_holidays ? KeptDays(m_weekdays, holidays) : KeptDays(m_weekdays)),
          m_leftOut(LeftOut::By(m_kept, m_holidays))
    { }
    // The reference points into this object, so the Rules must outlive its use; both tests keep it
    // in a named local.
    const LeftOut& leftOut() const { return m_leftOut; }

private:
    static SkippedWeekdays SkipByDow(const Choice& choice)
    {
        // Eight slots let the day numbers 1 to 7 serve as indexes directly, with slot 0 left at
        // zero. Skipping { 1, 7 } gives 0 1 0 0 0 0 0 1.
        int skipByDow[8] = {};
        for (const int dow : choice.skipped)
            skipByDow[dow] = 1;
        return SkippedWeekdays(skipByDow);
    }
    const SkippedWeekdays m_weekdays;
    const bool m_holidays;
    const KeptDays m_kept;
    const LeftOut m_leftOut;
};

// Gives both pickers the same day, steps the first one and reads the result back from m_dtPick1. A
// recorded message is taken as the engine's refusal to step and becomes nullopt, the form in which
// SteppedDate's result is compared.
std::optional<CivilDate> StepInEngine(const CivilDate& day, int count, StepUnit unit, bool forward,
    const Choice& choice, const HolidayDays& holidays)
{
    RecordingEngine engine;
    const COleDateTime date(day.year, day.month, day.day, 0, 0, 0);
    engine.SetDates(date, date);
    engine.SkipWeekdays({});
    for (const int dow : choice.skipped)
        engine.m_bSkipDay[BoxOfDayOfWeek(dow)] = TRUE;
    engine.m_pHolidays = choice.holidays ? &holidays : nullptr;
    engine.m_nCalendar = CalendarChoice::First;
    engine.m_nUnit = unit;
    engine.m_nInterval = count;
    forward ? engine.OnLater() : engine.OnAgo();
    if (!engine.messages.empty())
        return std::nullopt;
    return engine.m_dtPick1.GetParts().date;
}

constexpr SerialDay kFirstDay = SerialFromCivil(1752, 1, 1);
constexpr SerialDay kLastDay = SerialFromCivil(9999, 12, 31);

// 300 holidays anywhere in the supported years.
HolidayDays AnyHolidays(std::mt19937& random)
{
    std::uniform_int_distribution<SerialDay> anyDay(kFirstDay, kLastDay);
    // The days go in unsorted and may repeat, since each is drawn independently.
    std::vector<SerialDay> days;
    for (int i = 0; i < 300; ++i)
        days.push_back(anyDay(random));
    return HolidayDays(days);
}

Difference FromValues(const CivilDate& first, const CivilDate& second, const Choice& choice,
    const HolidayDays& holidays)
{
    const Rules rules(choice, holidays);
    return DifferenceBetween(first, second, rules.leftOut(), choice.includeEnd);
}

// Tries every pair under every choice: 9 choices times 407 pairs, which are 7 edges and 400 drawn
// ones. Pairs may run backwards in time, so both orders are compared.
TEST(DifferenceValues, AgreeWithTheWindowsEngine)
{
    std::mt19937 random(2026);
    std::uniform_int_distribution<SerialDay> anyDay(kFirstDay, kLastDay);
    const HolidayDays holidays = AnyHolidays(random);
    const Choice choices[] = {
        { {}, false, false },
        { {}, false, true },
        { { 1, 7 }, false, false },
        { { 1, 7 }, true, true },
        { {}, true, false },
        { { 4 }, true, false },
        { { 1, 2, 3, 4, 5, 6 }, false, true },
        { { 1, 2, 3, 4, 5, 6, 7 }, false, false },
        { { 1, 2, 3, 4, 5, 6, 7 }, true, true },
    };
    // Edges first: the same day, month ends, leap days, the first and last days there are.
    const std::pair<CivilDate, CivilDate> edges[] = {
        { { 2026, 12, 16 }, { 2026, 12, 16 } },
        { { 2024, 1, 31 }, { 2024, 2, 29 } },
        { { 2024, 2, 29 }, { 2025, 2, 28 } },
        { { 2025, 3, 31 }, { 2024, 2, 29 } },
        { { 1752, 1, 1 }, { 9999, 12, 31 } },
        { { 9999, 12, 31 }, { 1752, 1, 1 } },
        { { 2005, 3, 15 }, { 2006, 3, 10 } },
    };
    std::vector<std::pair<CivilDate, CivilDate>> pairs(std::begin(edges), std::end(edges));
    std::uniform_int_distribution<SerialDay> nearby(-800, 800);
    for (int i = 0; i < 400; ++i) {
        const SerialDay a = anyDay(random);
        // Odd rounds draw the second day from the whole range, usually centuries away; even rounds
        // stay within 800 days, where month and year borders matter more. The clamp keeps a near
        // day in range: a first day 100 after kFirstDay with an offset of -300 gives kFirstDay
        // itself.
        const SerialDay b
            = i % 2 ? anyDay(random) : std::clamp(a + nearby(random), kFirstDay, kLastDay);
        pairs.emplace_back(calendar::CivilFromSerial(a), calendar::CivilFromSerial(b));
    }
    for (const Choice& choice : choices) {
        for (const auto& [first, second] : pairs) {
            SCOPED_TRACE(testing::Message()
                << first.year << "-" << first.month << "-" << first.day << " " << second.year << "-"
                << second.month << "-" << second.day << " skipping " << choice.skipped.size()
                << " holidays " << choice.holidays << " end " << choice.includeEnd);
            ASSERT_EQ(FromValues(first, second, choice, holidays),
                FromEngine(first, second, choice, holidays));
        }
    }
}

// Takes 600 steps under each choice. The includeEnd flag is false throughout because neither Rules
// nor StepInEngine reads it.
TEST(StepValues, AgreeWithTheWindowsEngine)
{
    std::mt19937 random(1752);
    std::uniform_int_distribution<SerialDay> anyDay(kFirstDay, kLastDay);
    const HolidayDays holidays = AnyHolidays(random);
    const Choice choices[] = {
        { {}, false, false },
        { { 1, 7 }, false, false },
        { { 1, 7 }, true, false },
        { {}, true, false },
        { { 1, 2, 3, 4, 5, 6, 7 }, false, false },
        { { 1, 2, 3, 4, 5, 6, 7 }, true, false },
    };
    const CivilDate edges[] = { { 1752, 1, 1 }, { 1752, 9, 30 }, { 1752, 10, 1 }, { 1753, 1, 31 },
        { 2024, 2, 29 }, { 2026, 1, 31 }, { 9998, 12, 31 }, { 9999, 12, 31 } };
    // The largest count nearly spans the supported range of about 3.01 million days, so steps past
    // either end are tried as well as ordinary ones.
    const int counts[] = { 0, 1, 2, 7, 12, 31, 400, 3000, 100000, 2900000 };
    std::uniform_int_distribution<int> anyCount(0, 5000);
    for (const Choice& choice : choices) {
        const Rules rules(choice, holidays);
        for (int i = 0; i < 600; ++i) {
            // The first 80 rounds pair each of the 8 edge days with each of the 10 counts once:
            // round 19 takes edges[3], 1753-01-31, and counts[2], which is 2. A change to the
            // length of either array must be carried into 80, 8 and the division.
            const CivilDate day = i < 80 ? edges[i % 8] : calendar::CivilFromSerial(anyDay(random));
            const int count = i < 80 ? counts[i / 8] : anyCount(random);
            const auto unit = static_cast<StepUnit>(i % 4);
            // One round in three steps back. As 3 and 8 share no factor, each edge day meets both
            // directions as the counts change.
            const bool forward = i % 3 != 0;
            SCOPED_TRACE(testing::Message()
                << day.year << "-" << day.month << "-" << day.day << " by " << count << " of unit "
                << i % 4 << (forward ? " forward" : " back") << " skipping "
                << choice.skipped.size() << " holidays " << choice.holidays);
            const auto values = SteppedDate(day, count, unit, forward, rules.leftOut());
            const auto engine = StepInEngine(day, count, unit, forward, choice, holidays);
            // Must come before the fields are read: past this line either both results hold a date
            // or neither does, so checking values alone is enough to read engine too.
            ASSERT_EQ(values.has_value(), engine.has_value());
            if (values) {
                ASSERT_EQ(values->year, engine->year);
                ASSERT_EQ(values->month, engine->month);
                ASSERT_EQ(values->day, engine->day);
            }
        }
    }
}

} // namespace
