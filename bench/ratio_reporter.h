#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

// Prints the runs as usual and keeps each benchmark's time (its median when repeated), so that a
// benchmark can be set against its yardstick measured in the same run.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (median || (run.run_type == Run::RT_Iteration && run.repetitions <= 1))
                m_times[Name(run)] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // "what is N times its yardstick", or a note that one of them did not run.
    void PrintRatio(const std::string& what, const std::string& yardstick, const char* meaning)
    {
        const auto measured = m_times.find(what);
        const auto reference = m_times.find(yardstick);
        if (measured == m_times.end() || reference == m_times.end()) {
            std::printf("%s / %s: not measured in this run\n", what.c_str(), yardstick.c_str());
            return;
        }
        std::printf("%-48s %6.2f  (%s)\n", (what + " / " + yardstick).c_str(),
            measured->second / reference->second, meaning);
    }

private:
    // The benchmark and its arguments, without the suffixes of how it was run.
    static std::string Name(const Run& run)
    {
        const std::string& args = run.run_name.args;
        return run.run_name.function_name + (args.empty() ? "" : "/" + args);
    }

    std::map<std::string, double> m_times;
};
