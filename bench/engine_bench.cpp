// Timings of the calculations that a user can make as long as the supported years allow.
#include "date_engine.h"

#include <benchmark/benchmark.h>

namespace {

void SkipWeekend(CDateEngine& engine)
{
    engine.m_bSkipDay[5] = engine.m_bSkipDay[6] = TRUE;
    engine.m_nSkipByDow[1] = engine.m_nSkipByDow[7] = 1;
}

// 1 October 1752 to 31 December 9999, with or without Saturday and Sunday skipped.
void RecalculateWholeRange(benchmark::State& state, bool skippingWeekend)
{
    CDateEngine engine;
    engine.m_dtPick1 = engine.m_dtCal1 = COleDateTime(1752, 10, 1, 0, 0, 0);
    engine.m_dtPick2 = engine.m_dtCal2 = COleDateTime(9999, 12, 31, 0, 0, 0);
    if (skippingWeekend)
        SkipWeekend(engine);
    for (auto _ : state) {
        engine.Recalculate();
        benchmark::DoNotOptimize(engine.m_nDays);
    }
}
BENCHMARK_CAPTURE(RecalculateWholeRange, SkippingWeekend, true);
BENCHMARK_CAPTURE(RecalculateWholeRange, EveryDay, false);

// Later by 2,000,000 working days from 1 January 1800, Saturday and Sunday skipped.
void LaterSkipWalkOfTwoMillionDays(benchmark::State& state)
{
    CDateEngine engine;
    SkipWeekend(engine);
    engine.m_nCalendar = 0;
    engine.m_nUnit = 0;
    engine.m_nInterval = 2000000;
    const COleDateTime start(1800, 1, 1, 0, 0, 0);
    for (auto _ : state) {
        engine.m_dtPick1 = engine.m_dtCal1 = engine.m_dtPick2 = engine.m_dtCal2 = start;
        engine.OnLater();
        benchmark::DoNotOptimize(engine.m_dtPick1);
    }
}
BENCHMARK(LaterSkipWalkOfTwoMillionDays);

} // namespace
