// Start-up to the first painted window, offscreen: the program's main window, started as the
// program starts it, beside a minimal dialog with two calendars and two date pickers in the same
// places. Each run is a new process (startup_probe), timed from its start to its end right after
// the first paint, so that loading the libraries and starting Qt count as a user waits for them.
#include "ratio_reporter.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

std::string g_probe;

void Start(benchmark::State& state, const char* mode)
{
    for (auto _ : state) {
        const char* argv[] = { g_probe.c_str(), mode, nullptr };
        pid_t probe = 0;
        if (posix_spawn(
                &probe, g_probe.c_str(), nullptr, nullptr, const_cast<char**>(argv), environ)
            != 0) {
            state.SkipWithError("startup_probe could not be started");
            return;
        }
        int status = 0;
        waitpid(probe, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("startup_probe did not paint its window");
            return;
        }
    }
}
BENCHMARK_CAPTURE(Start, MainWindow, "window")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Start, MinimalDialog, "minimal")->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    g_probe
        = (std::filesystem::canonical("/proc/self/exe").parent_path() / "startup_probe").string();
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // A folder of its own, so that no date.dat of the user's is read.
    char folder[] = "/tmp/velmora-startup-XXXXXX";
    if (!mkdtemp(folder) || chdir(folder) != 0)
        return 1;
    setenv("XDG_RUNTIME_DIR", folder, 1);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("Start/MainWindow", "Start/MinimalDialog",
        "start-up to the first painted window, against two calendars and two pickers");
    benchmark::Shutdown();
    rmdir(folder);
    return 0;
}
