// Holidays left out of the results and of stepping by days, as skipped weekdays are; and every
// result exactly as before when there are none.
#include "recording_engine.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using calendar::SerialFromCivil;

COleDateTime Day(int year, int month, int day)
{
    return COleDateTime(year, month, day, 0, 0, 0);
}

constexpr int kSunday = 1;
constexpr int kSaturday = 7;

struct Results
{
    int days, weeks, weekDays, months, monthDays, years, yearMonths, yearDays;
    bool operator==(const Results&) const = default;
};

Results ResultsOf(const CDateEngine& e)
{
    return { e.m_nDays, e.m_nWeeks, e.m_nWeekDays, e.m_nMonths, e.m_nMonthDays, e.m_nYears,
        e.m_nYearMonths, e.m_nYearDays };
}

TEST(HolidayCounts, WithoutHolidaysEveryResultAndStepIsAsBefore)
{
    std::mt19937 random(1216);
    const HolidayDays none;
    const calendar::SerialDay firstDay = SerialFromCivil(1752, 10, 1);
    const calendar::SerialDay span = SerialFromCivil(9999, 12, 31) - firstDay;
    const std::initializer_list<int> skipped[]
        = { {}, { kSunday, kSaturday }, { 4 }, { 1, 2, 3, 4, 5, 6, 7 } };
    for (int round = 0; round < 300; ++round) {
        const auto first = static_cast<DATE>(firstDay + static_cast<int>(random() % span));
        const auto second = static_cast<DATE>(firstDay + static_cast<int>(random() % span));
        const int interval = static_cast<int>(random() % 1000);
        RecordingEngine plain;
        RecordingEngine withEmptyList;
        withEmptyList.m_pHolidays = &none;
        for (RecordingEngine* engine : { &plain, &withEmptyList }) {
            engine->SetDates(COleDateTime(first), COleDateTime(second));
            engine->SkipWeekdays(skipped[round % 4]);
            engine->Recalculate();
            engine->m_nCalendar = CalendarChoice::Both;
            engine->m_nInterval = interval;
            engine->OnLater();
        }
        EXPECT_EQ(ResultsOf(plain), ResultsOf(withEmptyList)) << round;
        EXPECT_EQ(plain.events, withEmptyList.events) << round;
        EXPECT_EQ(plain.m_dtPick1, withEmptyList.m_dtPick1) << round;
    }
}

TEST(HolidayCounts, LeavesHolidaysOutOfEveryCount)
{
    // 15 March 2005 (a Tuesday) to 10 March 2006, Saturday and Sunday skipped: 258 days, 51
    // weeks and 3 days, 11 months and 19 days. Left out: 15 March 2005 (the first day, counted),
    // 26 December 2005 (a Monday, given twice) and 1 March 2006 (a Wednesday, in the 26 days of
    // the months form's day part); 1 January 2006 is a Sunday, skipped already; 10 March 2006 is
    // the last day, not counted anyway.
    const HolidayDays holidays({ SerialFromCivil(2005, 3, 15), SerialFromCivil(2005, 12, 26),
        SerialFromCivil(2006, 1, 1), SerialFromCivil(2006, 3, 10), SerialFromCivil(2005, 12, 26),
        SerialFromCivil(2006, 3, 1) });
    RecordingEngine engine;
    engine.m_pHolidays = &holidays;
    engine.SetDates(Day(2005, 3, 15), Day(2006, 3, 10));
    engine.SkipWeekdays({ kSunday, kSaturday });
    engine.Recalculate();
    EXPECT_EQ(ResultsOf(engine), (Results { 255, 51, 0, 11, 18, 0, 11, 18 }));

    // No weekday skipped: the weeks form counts weeks of seven kept days.
    engine.SkipWeekdays({});
    engine.SetDates(Day(2006, 2, 15), Day(2006, 3, 1)); // 14 days
    const HolidayDays oneHoliday({ SerialFromCivil(2006, 2, 20) });
    engine.m_pHolidays = &oneHoliday;
    engine.Recalculate();
    EXPECT_EQ(ResultsOf(engine), (Results { 13, 1, 6, 0, 13, 0, 0, 13 }));

    // Reversed dates count the same.
    engine.SetDates(Day(2006, 3, 1), Day(2006, 2, 15));
    engine.Recalculate();
    EXPECT_EQ(ResultsOf(engine), (Results { 13, 1, 6, 0, 13, 0, 0, 13 }));

    // All seven weekdays skipped: nothing is counted, holidays or not.
    engine.SkipWeekdays({ 1, 2, 3, 4, 5, 6, 7 });
    engine.Recalculate();
    EXPECT_EQ(engine.m_nDays, 0);
}

TEST(HolidayCounts, ALongCountStopsWithHolidaysLeftOut)
{
    std::vector<calendar::SerialDay> days;
    for (int year = 1800; year < 9000; ++year)
        days.push_back(SerialFromCivil(year, 12, 25));
    const HolidayDays christmas(days);
    RecordingEngine engine;
    engine.m_pHolidays = &christmas;
    engine.SetDates(Day(1752, 10, 1), Day(9999, 12, 31));
    engine.SkipWeekdays({ kSunday, kSaturday });
    engine.Recalculate();
    EXPECT_EQ(engine.Count("step"), 10);
    const int onWeekdays = static_cast<int>(std::count_if(days.begin(), days.end(), [](auto day) {
        const int dow = calendar::DayOfWeek(day);
        return dow != kSunday && dow != kSaturday;
    }));
    const int weekend[8] = { 0, 1, 0, 0, 0, 0, 0, 1 };
    const std::int64_t workingDays = SkippedWeekdays(weekend).CountBetween(
        SerialFromCivil(1752, 10, 1), SerialFromCivil(9999, 12, 31));
    EXPECT_EQ(engine.m_nDays, workingDays - onWeekdays)
        << "the count without holidays less the holidays on working days";
}

TEST(HolidayCounts, StepsByDaysOverHolidays)
{
    // Friday 23 December 2005, Later 1 working day: Monday 26 is a holiday, so Tuesday 27.
    const HolidayDays holidays({ SerialFromCivil(2005, 12, 26), SerialFromCivil(2006, 1, 2) });
    RecordingEngine engine;
    engine.m_pHolidays = &holidays;
    engine.SkipWeekdays({ kSunday, kSaturday });
    engine.m_nCalendar = CalendarChoice::First;
    engine.m_nInterval = 1;
    engine.SetDates(Day(2005, 12, 23), Day(2005, 12, 23));
    engine.OnLater();
    EXPECT_EQ(engine.m_dtPick1, Day(2005, 12, 27));
    // Back 5 working days from Tuesday 3 January 2006: 30, 29, 28, 27 December, then 23.
    engine.m_nInterval = 5;
    engine.SetDates(Day(2006, 1, 3), Day(2006, 1, 3));
    engine.OnAgo();
    EXPECT_EQ(engine.m_dtPick1, Day(2005, 12, 23));
    // No weekday skipped: holidays alone are walked over.
    engine.SkipWeekdays({});
    engine.m_nInterval = 1;
    engine.SetDates(Day(2005, 12, 25), Day(2005, 12, 25));
    engine.OnLater();
    EXPECT_EQ(engine.m_dtPick1, Day(2005, 12, 27));
    // Weeks stay whole weeks.
    engine.m_nUnit = StepUnit::Weeks;
    engine.SetDates(Day(2005, 12, 19), Day(2005, 12, 19));
    engine.OnLater();
    EXPECT_EQ(engine.m_dtPick1, Day(2005, 12, 26));
}

} // namespace
