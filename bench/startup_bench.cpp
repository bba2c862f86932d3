// Start-up to the first painted window, offscreen: the program's main window, started as
// people start it, through velmora's launcher (startup_launcher, which becomes startup_probe),
// and started directly, beside a minimal dialog with two calendars and two date pickers in the
// same places. Each start is a new process, timed from its start to its end right after the
// first paint, so that loading the libraries and starting Qt count as a user waits for them. The
// three take turns, so that a machine that slows down or speeds up meanwhile weighs on all alike.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr int kRounds = 40;

// Milliseconds from start to end of one probe; a negative number when it did not paint.
double TimeProbe(const std::string& program, const char* mode)
{
    const char* argv[] = { program.c_str(), mode, nullptr };
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, const_cast<char**>(argv), environ)
        != 0)
        return -1;
    int status = 0;
    waitpid(child, &status, 0);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return std::chrono::duration<double, std::milli>(end - start).count();
}

double Median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main()
{
    // The probe lies where the launcher looks for the window program, as velmora-window does.
    const std::filesystem::path here = std::filesystem::canonical("/proc/self/exe").parent_path();
    const std::string probe
        = (here / "../libexec/velmora/startup_probe").lexically_normal().string();
    const std::string launcher = (here / "startup_launcher").string();
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // A data folder of its own, so that no date.dat or holidays of the user's are read.
    char folder[] = "/tmp/velmora-startup-XXXXXX";
    if (!mkdtemp(folder))
        return 1;
    setenv("VELMORA_HOME", folder, 1);
    setenv("XDG_RUNTIME_DIR", folder, 1);
    // Three ways to start, in a turn that changes its order every round.
    struct Start
    {
        const char* name;
        const std::string& program;
        const char* mode;
        std::vector<double> times;
    };
    Start starts[] = {
        { "main window, through velmora's launcher", launcher, "--window", {} },
        { "main window, started directly", probe, "--window", {} },
        { "minimal dialog, started directly", probe, "--minimal", {} },
    };
    constexpr int kStarts = 3;
    for (int round = 0; round < kRounds + 2; ++round) {
        for (int turn = 0; turn < kStarts; ++turn) {
            Start& start = starts[(round + turn) % kStarts];
            const double time = TimeProbe(start.program, start.mode);
            if (time < 0) {
                std::fprintf(stderr, "startup_probe did not paint its window\n");
                return 1;
            }
            if (round >= 2) // the first starts fill the disk cache
                start.times.push_back(time);
        }
    }
    rmdir(folder);
    std::printf("Start-up to the first painted window, offscreen, %d starts each:\n", kRounds);
    for (const Start& start : starts)
        std::printf("  %-40s median %6.1f ms\n", start.name, Median(start.times));
    const double minimal = Median(starts[2].times);
    std::printf("  main window through the launcher / minimal dialog: %.2f\n",
        Median(starts[0].times) / minimal);
    std::printf("  main window started directly / minimal dialog: %.2f\n",
        Median(starts[1].times) / minimal);
    return 0;
}
