// Timings of the calculations over the whole supported range, with the window's hooks in place
// as the window runs them, beside the floor of the work: a closed-form count of the kept days.
#include "difference.h"
#include "ratio_reporter.h"
#include "skipped_weekdays.h"
#include "window_hooks.h"

#include <random>
#include <vector>

namespace {

constexpr calendar::SerialDay kFirstDay = calendar::SerialFromCivil(1752, 10, 1);
constexpr calendar::SerialDay kLastDay = calendar::SerialFromCivil(9999, 12, 31);

void SkipWeekend(CDateEngine& engine)
{
    engine.m_bSkipDay[5] = engine.m_bSkipDay[6] = TRUE;
}

// 10,000 holidays spread over the supported years, at a fixed seed.
const HolidayDays& TenThousandHolidays()
{
    static const HolidayDays holidays = [] {
        std::mt19937_64 random(12);
        std::vector<calendar::SerialDay> days;
        while (days.size() < 10000)
            days.push_back(
                kFirstDay + static_cast<calendar::SerialDay>(random() % (kLastDay - kFirstDay)));
        return HolidayDays(days);
    }();
    return holidays;
}

// 1 October 1752 to 31 December 9999, with or without Saturday and Sunday skipped.
void RecalculateWholeRange(benchmark::State& state, bool skippingWeekend)
{
    HookedEngine engine;
    engine.m_dtPick1 = engine.m_dtCal1 = COleDateTime(1752, 10, 1, 0, 0, 0);
    engine.m_dtPick2 = engine.m_dtCal2 = COleDateTime(9999, 12, 31, 0, 0, 0);
    if (skippingWeekend)
        SkipWeekend(engine);
    for (auto _ : state) {
        engine.Recalculate();
        benchmark::DoNotOptimize(engine.m_nDays);
    }
    benchmark::DoNotOptimize(engine.seen);
}
BENCHMARK_CAPTURE(RecalculateWholeRange, SkippingWeekend, true);
BENCHMARK_CAPTURE(RecalculateWholeRange, EveryDay, false);

// The same with Saturday and Sunday skipped and 10,000 holidays left out.
void RecalculateWholeRangeWithHolidays(benchmark::State& state)
{
    HookedEngine engine;
    engine.m_dtPick1 = engine.m_dtCal1 = COleDateTime(1752, 10, 1, 0, 0, 0);
    engine.m_dtPick2 = engine.m_dtCal2 = COleDateTime(9999, 12, 31, 0, 0, 0);
    SkipWeekend(engine);
    engine.m_pHolidays = &TenThousandHolidays();
    for (auto _ : state) {
        engine.Recalculate();
        benchmark::DoNotOptimize(engine.m_nDays);
    }
    benchmark::DoNotOptimize(engine.seen);
}
BENCHMARK(RecalculateWholeRangeWithHolidays);

// The floor: the kept days between the same two dates, in closed form, from what the engine is
// given (the two dates and the skip flags by day of week), for every mask in turn.
void CountKeptDaysClosedForm(benchmark::State& state)
{
    struct Flags
    {
        int byDow[8];
    };
    std::vector<Flags> flags(128);
    for (int mask = 0; mask < 128; ++mask) {
        for (int dow = 1; dow <= 7; ++dow)
            flags[mask].byDow[dow] = (mask >> (dow - 1)) & 1;
    }
    COleDateTime first(1752, 10, 1, 0, 0, 0);
    COleDateTime last(9999, 12, 31, 0, 0, 0);
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(first);
        benchmark::DoNotOptimize(last);
        const SkippedWeekdays skipped(flags[next].byDow);
        benchmark::DoNotOptimize(skipped.CountBetween(first.GetSerialDay(), last.GetSerialDay()));
        next = (next + 1) % flags.size();
    }
}
BENCHMARK(CountKeptDaysClosedForm);

// The same whole-range difference as a function of values, Saturday and Sunday left out.
void DifferenceBetweenWholeRange(benchmark::State& state)
{
    const int byDow[8] = { 0, 1, 0, 0, 0, 0, 0, 1 };
    const SkippedWeekdays weekend(byDow);
    const KeptDays kept(weekend, {});
    const LeftOut leftOut { &kept, false };
    calendar::CivilDate first { 1752, 10, 1 };
    calendar::CivilDate last { 9999, 12, 31 };
    for (auto _ : state) {
        benchmark::DoNotOptimize(first);
        benchmark::DoNotOptimize(last);
        benchmark::DoNotOptimize(DifferenceBetween(first, last, leftOut, false));
    }
}
BENCHMARK(DifferenceBetweenWholeRange);

// The floor for one given mask: the kept days between the same two days in closed form, through
// a call the compiler may not inline.
__attribute__((noinline)) std::int64_t CountKeptDays(
    const SkippedWeekdays& weekdays, calendar::SerialDay from, calendar::SerialDay to)
{
    return weekdays.CountBetween(from, to);
}

void CountKeptDaysOneMask(benchmark::State& state)
{
    const int byDow[8] = { 0, 1, 0, 0, 0, 0, 0, 1 };
    const SkippedWeekdays weekend(byDow);
    calendar::SerialDay first = kFirstDay;
    calendar::SerialDay last = kLastDay;
    for (auto _ : state) {
        benchmark::DoNotOptimize(first);
        benchmark::DoNotOptimize(last);
        benchmark::DoNotOptimize(CountKeptDays(weekend, first, last));
    }
}
BENCHMARK(CountKeptDaysOneMask);

// Later by 2,000,000 working days from 1 January 1800, Saturday and Sunday skipped, with or
// without 10,000 holidays.
void LaterSkipWalkOfTwoMillionDays(benchmark::State& state, bool withHolidays)
{
    HookedEngine engine;
    SkipWeekend(engine);
    if (withHolidays)
        engine.m_pHolidays = &TenThousandHolidays();
    engine.m_nCalendar = CalendarChoice::First;
    engine.m_nUnit = StepUnit::Days;
    engine.m_nInterval = 2000000;
    const COleDateTime start(1800, 1, 1, 0, 0, 0);
    for (auto _ : state) {
        engine.m_dtPick1 = engine.m_dtCal1 = engine.m_dtPick2 = engine.m_dtCal2 = start;
        engine.OnLater();
        benchmark::DoNotOptimize(engine.m_dtPick1);
    }
    benchmark::DoNotOptimize(engine.seen);
}
BENCHMARK_CAPTURE(LaterSkipWalkOfTwoMillionDays, WeekendSkipped, false);
BENCHMARK_CAPTURE(LaterSkipWalkOfTwoMillionDays, WithHolidays, true);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("RecalculateWholeRange/SkippingWeekend", "CountKeptDaysClosedForm",
        "a whole-range difference with the window's hooks, against its floor");
    reporter.PrintRatio("DifferenceBetweenWholeRange", "CountKeptDaysOneMask",
        "the difference as a function of values, against a one-mask closed-form count");
    reporter.PrintRatio("DifferenceBetweenWholeRange", "CountKeptDaysClosedForm",
        "the same, against the floor that cycles through all 128 masks");
    reporter.PrintRatio("RecalculateWholeRangeWithHolidays",
        "RecalculateWholeRange/SkippingWeekend",
        "the same with 10,000 holidays left out, against none");
    benchmark::Shutdown();
    return 0;
}
