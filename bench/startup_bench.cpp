// Start-up of the main window to a drawn window: settings, controls, menus, panel, layout,
// first drawing and the first undo snapshot. Target: well under 0.5 s. Then the time to open a
// large experiment file in the running program.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include "app/experiment_files.h"
#include "app/frame_state.h"
#include "app/main_window.h"
#include "large_circuits.h"
#include "model/drawing_file.h"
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

// Until the window has appeared, which is when it first draws itself. Offscreen that happens
// within the first turn of the event loop; on a display it waits for the window manager.
void wait_until_drawn(QWidget& window) {
    QElapsedTimer waited;
    waited.start();
    QTimer wake;
    wake.start(5);
    QApplication::processEvents();
    while (!(window.windowHandle() && window.windowHandle()->isExposed()) && waited.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QApplication::processEvents();
}

void BM_StartUpToDrawnWindow(benchmark::State& state) {
    ensure_application();
    for (auto _ : state) {
        reset_model_state();
        reset_frame_state();
        MainWindow window;
        window.start(QString());
        wait_until_drawn(window);
        benchmark::DoNotOptimize(window.isVisible());
        state.PauseTiming();
        window.close();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpToDrawnWindow)->Unit(benchmark::kMillisecond)->Iterations(10);

// Opening a large experiment file in the running program: reading, solving and the redraw.
void BM_OpenLargeExperimentFile(benchmark::State& state) {
    ensure_application();
    QTemporaryDir dir;
    const std::string path = dir.filePath("chain.aie").toStdString();
    {
        const std::string text = state.range(1) ? ladder_text(static_cast<int>(state.range(0)) / 2)
                                                : chain_text(static_cast<int>(state.range(0)));
        parse_circuit_text(text, Surface::ExperimentArea);
        std::string message;
        if (!write_drawing_file(path, Surface::ExperimentArea, message)) state.SkipWithError(message.c_str());
    }
    reset_model_state();
    reset_frame_state();
    MainWindow window;
    window.start(QString());
    QApplication::processEvents();
    for (auto _ : state) {
        if (!load_experiment_file(QString::fromStdString(path))) state.SkipWithError("the file was refused");
        QApplication::processEvents();
    }
    state.counters["parts"] = static_cast<double>(model().components.size());
    window.close();
}
// Arguments: parts, and 1 for the burning lamp ladder.
BENCHMARK(BM_OpenLargeExperimentFile)->Args({2000, 0})->Args({2000, 1})->Args({8000, 0})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
