// Timings of the public holiday data as a command or the window uses it: a place's days loaded
// from its country's file, listed over all the years the data covers, with or without their
// names, and the list of places; beside the yardstick of reading the country's file alone.
#include "data_text.h"
#include "place_list.h"
#include "ratio_reporter.h"
#include "region_holidays.h"

#include <filesystem>

namespace {

const std::filesystem::path kData = VELMORA_HOLIDAY_DATA;

// The yardstick: the bytes of a country's file, read and not looked at.
void ReadCountryFile(benchmark::State& state, const char* country)
{
    const std::filesystem::path path = kData / (std::string(country) + kCountryFileExtension);
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadDataFile(path));
}
BENCHMARK_CAPTURE(ReadCountryFile, DE, "DE");
BENCHMARK_CAPTURE(ReadCountryFile, US, "US");

// A place's days from its country's file: what `--holidays-of` costs a command.
void LoadRegion(benchmark::State& state, const char* code)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(RegionHolidays::Load(kData, code));
}
BENCHMARK_CAPTURE(LoadRegion, DE_BY, "DE-BY");
BENCHMARK_CAPTURE(LoadRegion, US_CA, "US-CA");

// Every day off of the years covered, for a count.
void DaysOverCoveredYears(benchmark::State& state, const char* code)
{
    const auto region = RegionHolidays::Load(kData, code);
    const YearSpan years = region->CoveredYears();
    for (auto _ : state) {
        benchmark::DoNotOptimize(region->DaysBetween(calendar::SerialFromCivil(years.first, 1, 1),
            calendar::SerialFromCivil(years.last, 12, 31)));
    }
}
BENCHMARK_CAPTURE(DaysOverCoveredYears, DE_BY, "DE-BY");
BENCHMARK_CAPTURE(DaysOverCoveredYears, US_CA, "US-CA");

// The same with their names in German, for the calendars' marks.
void NamedHolidaysOverCoveredYears(benchmark::State& state, const char* code)
{
    const auto region = RegionHolidays::Load(kData, code);
    const YearSpan years = region->CoveredYears();
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            region->HolidaysBetween(calendar::SerialFromCivil(years.first, 1, 1),
                calendar::SerialFromCivil(years.last, 12, 31), "de"));
    }
}
BENCHMARK_CAPTURE(NamedHolidaysOverCoveredYears, DE_BY, "DE-BY");
BENCHMARK_CAPTURE(NamedHolidaysOverCoveredYears, US_CA, "US-CA");

// Every place with its name in German, for a chooser or `holidays --list`.
void LoadPlaceList(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(PlaceList::Load(kData, "de"));
}
BENCHMARK(LoadPlaceList);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("LoadRegion/DE_BY", "ReadCountryFile/DE",
        "Bavaria's days loaded, against reading Germany's file alone");
    reporter.PrintRatio("LoadRegion/US_CA", "ReadCountryFile/US",
        "California's days loaded, against reading the United States' file alone");
    benchmark::Shutdown();
    return 0;
}
