// How long the main window takes to appear: construction, controls, first exchange, first paint.
#include "orvendal_dlg.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

void OpenMainWindow(benchmark::State& state)
{
    for (auto _ : state) {
        COrvendalDlg dlg;
        dlg.Create();
        dlg.show();
        benchmark::DoNotOptimize(dlg.grab());
    }
}
BENCHMARK(OpenMainWindow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
