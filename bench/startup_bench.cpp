// Start-up of the main window to a drawn window: settings, controls, menus, panel, layout,
// first drawing and the first undo snapshot. Target: well under 0.5 s.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include "app/frame_state.h"
#include "app/main_window.h"
#include "model/model_state.h"

namespace {

void ensure_application() {
    if (QApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QTemporaryDir settings;
    if (qEnvironmentVariableIsEmpty("EL_SETTINGS_DIR")) qputenv("EL_SETTINGS_DIR", settings.path().toUtf8());
    static int argc = 1;
    static char name[] = "startup_bench";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

void BM_StartUpToDrawnWindow(benchmark::State& state) {
    ensure_application();
    for (auto _ : state) {
        reset_model_state();
        reset_frame_state();
        MainWindow window;
        window.start(QString());
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.isVisible());
        state.PauseTiming();
        window.close();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpToDrawnWindow)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
