// The counts over skipped weekdays are computed from whole weeks; these tests hold them against
// the plain definition, walked one day at a time, on random dates across the supported years.
#include "recording_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

using Skips = int[8];

bool IsSkipped(const Skips& skipByDow, const COleDateTime& date)
{
    return skipByDow[date.GetDayOfWeek()] == 1;
}

// The counted days from the earlier date (included) to the later one (not included), walked
// back one day at a time from the later date.
int WalkedCount(COleDateTime earlier, COleDateTime later, const Skips& skipByDow)
{
    if (later < earlier)
        std::swap(earlier, later);
    int counted = 0;
    while (later.GetYear() != earlier.GetYear() || later.GetDayOfYear() != earlier.GetDayOfYear()) {
        later -= COleDateTimeSpan(1.0);
        counted += IsSkipped(skipByDow, later) ? 0 : 1;
    }
    return counted;
}

// Where a walk of count counted days from start ends, moving one day at a time.
COleDateTime WalkedStep(COleDateTime date, int count, double direction, const Skips& skipByDow)
{
    while (count > 0) {
        date += COleDateTimeSpan(direction);
        count -= IsSkipped(skipByDow, date) ? 0 : 1;
    }
    return date;
}

class FastCounts : public ::testing::Test
{
protected:
    COleDateTime RandomDate(int firstYear, int lastYear)
    {
        const COleDateTime first = Date(firstYear, 1, 1);
        const double days = (Date(lastYear, 12, 31) - first).GetTotalDays();
        const double day
            = std::floor(std::uniform_real_distribution<double>(0, days + 1)(m_random));
        return first + COleDateTimeSpan(day + RandomHour() / 24.0);
    }

    int RandomHour() { return std::uniform_int_distribution<int>(0, 23)(m_random); }
    int RandomInt(int low, int high)
    {
        return std::uniform_int_distribution<int>(low, high)(m_random);
    }

    void RandomSkips(RecordingEngine& engine)
    {
        const int mask = RandomInt(0, 127);
        std::vector<int> days;
        for (int dow = 1; dow <= 7; ++dow) {
            if (mask & (1 << (dow - 1)))
                days.push_back(dow);
        }
        engine.SkipWeekdays({});
        std::fill(std::begin(m_skipped), std::end(m_skipped), 0);
        for (const int dow : days) {
            engine.m_bSkipDay[BoxOfDayOfWeek(dow)] = TRUE;
            m_skipped[dow] = 1;
        }
        engine.m_nSkipCount = static_cast<int>(days.size());
    }

    Skips m_skipped = {}; // what RandomSkips skipped last, by day of week, for the walks

    // One pair of dates, checked in every result that skipping changes.
    void CheckPair(const COleDateTime& first, const COleDateTime& second)
    {
        RecordingEngine engine;
        engine.SetDates(first, second);
        // The calendars hold the same days at 00:00.
        engine.m_dtCal1 = Date(first.GetYear(), first.GetMonth(), first.GetDay());
        engine.m_dtCal2 = Date(second.GetYear(), second.GetMonth(), second.GetDay());
        engine.Recalculate();
        const int plainDays = engine.m_nDays;
        const int plainDayPart = engine.m_nMonthDays;
        const int plainWeeks = engine.m_nWeeks;

        RandomSkips(engine);
        engine.Recalculate();
        const COleDateTime& later = first < second ? second : first;
        const int workingWeek = 7 - engine.m_nSkipCount;
        ASSERT_EQ(engine.m_nDays, WalkedCount(first, second, m_skipped));
        ASSERT_EQ(engine.m_nMonthDays,
            WalkedCount(later - COleDateTimeSpan(plainDayPart), later, m_skipped));
        ASSERT_EQ(engine.m_nYearDays, engine.m_nMonthDays);
        if (workingWeek == 0) {
            ASSERT_EQ(engine.m_nWeekDays, 0);
            ASSERT_EQ(engine.m_nWeeks, plainWeeks);
        } else if (workingWeek < 7) {
            ASSERT_EQ(engine.m_nWeeks * workingWeek + engine.m_nWeekDays, engine.m_nDays);
            ASSERT_TRUE(engine.m_nWeekDays >= 0 && engine.m_nWeekDays < workingWeek);
            ASSERT_TRUE(engine.m_nWeeks == plainWeeks || engine.m_nWeeks == plainWeeks + 1);
        }
        ASSERT_EQ(plainDays, WalkedCount(first, second, Skips {}));
    }

    std::mt19937 m_random { 20061231 };
};

TEST_F(FastCounts, EqualTheDayByDayCountOnRandomDatesAndWeekdays)
{
    for (int pair = 0; pair < 2000; ++pair) {
        const COleDateTime first = RandomDate(1752, 9999);
        // Mostly near each other, a third far enough apart for a long count with progress.
        const int span = pair % 3 == 0 ? RandomInt(7000, 20000) : RandomInt(0, 800);
        COleDateTime second
            = first + COleDateTimeSpan(static_cast<double>(span) + RandomHour() / 24.0);
        if (second.GetYear() > 9999 || second.GetStatus() != COleDateTime::valid)
            second = RandomDate(9990, 9999);
        SCOPED_TRACE(::testing::Message() << "pair " << pair);
        if (pair % 2)
            CheckPair(first, second);
        else
            CheckPair(second, first);
        if (HasFatalFailure())
            return;
    }
}

TEST_F(FastCounts, EqualTheDayByDayCountOverTheWholeRange)
{
    for (int pair = 0; pair < 4; ++pair) {
        SCOPED_TRACE(pair);
        CheckPair(RandomDate(1752, 1760), RandomDate(9990, 9999));
        if (HasFatalFailure())
            return;
    }
}

TEST_F(FastCounts, SkipWalksEndWhereTheDayByDayWalkEnds)
{
    for (int walk = 0; walk < 1000; ++walk) {
        RecordingEngine engine;
        do
            RandomSkips(engine);
        while (engine.m_nSkipCount == 0 || engine.m_nSkipCount == 7);
        const bool later = walk % 2 == 0;
        const bool longWalk = walk % 10 < 2;
        // Far enough from the end the walk moves away from to stay in range.
        const COleDateTime start = later ? RandomDate(1752, 5000) : RandomDate(7000, 9999);
        engine.SetDates(start, start);
        engine.m_nCalendar = CalendarChoice::First;
        engine.m_nUnit = StepUnit::Days;
        engine.m_nInterval = longWalk ? RandomInt(1, 100000) : RandomInt(1, 40);
        later ? engine.OnLater() : engine.OnAgo();
        SCOPED_TRACE(::testing::Message() << "walk " << walk << " of " << engine.m_nInterval);
        ASSERT_TRUE(engine.messages.empty());
        const COleDateTime walked
            = WalkedStep(start, engine.m_nInterval, later ? 1.0 : -1.0, m_skipped);
        // The day-by-day walk adds up rounding in the time of day; compare to the second.
        ASSERT_LT(std::fabs((engine.m_dtPick1 - walked).GetTotalDays()), 1.0 / 86400);
        ASSERT_EQ(engine.m_dtPick1.GetSerialDay(), walked.GetSerialDay());
    }
}

} // namespace
