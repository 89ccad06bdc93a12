// Crafted drawing files opened and drawn as the program does: read from disk (deciphered,
// decoded, checked, read), drawn on their surface (an experiment solved and redrawn with its
// hint, a hand drawing redrawn on the board) and given to the diagram command. Target: each
// answers, opened or refused, in under 2 s with a peak under 300 MB in the Release build.
//
//   wire_through_corners  a supply and a resistor joined by a wire through the corners of the
//                         coordinate range (±1,000,000): 1 ms, 48 MB
//   board_corners         on the board, symbols at two corners of ±1,000,000 cells, wires from
//                         a cell in view out to the corners and one all but upright to 250,000
//                         cells: 2 ms, 51 MB
//   four_million_marks    one resistor and 4,000,000 "■‖", a file just under the 16 MB bound,
//                         refused: 0.8–1.1 s, 145–188 MB
//   junctions_200000      a supply and a lamp on the board and 200,000 junctions naming one
//                         wire: 0.4–0.5 s, 101–122 MB
//   chain_30000           the 30,000-part chain of large_circuits.h, its diagram refused as too
//                         large: 0.7–0.9 s, 95–107 MB
//
// (Release, GCC, on a shared 8-core machine while others built; the lower peaks are each case
// run alone with --benchmark_filter.) Each case reports its own peak: freed memory goes back to
// the system and the process's peak is forgotten before it (Linux), so peak_case_MB is the most
// resident while it ran, the Qt start-up included; open_ms, draw_ms and diagram_ms split the
// last run's time.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QWidget>
#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "diagram/window/diagram_state.h"
#include "diagram/window/diagram_window.h"
#include "editor/new_component.h"
#include "handboard/board_redraw.h"
#include "handboard/board_state.h"
#include "large_circuits.h"
#include "model/cipher.h"
#include "model/drawing_file.h"
#include "platform/dialogs.h"
#include "platform/freed_memory.h"
#include "platform/text.h"
#include "qt_bench_main.h"
#include "render/solve.h"

namespace {

constexpr int kCorner = 1'000'000;

// The wire leaves the supply, which is in view, for the corners and comes back to the resistor.
std::string corner_wire_text() {
    reset_model_state();
    auto& c = model().components;
    add_part(c, "电源", 1, 0.5, 0).emf_or_zero_angle = 6.0;
    add_part(c, "电阻", 1, 10.0, 1e6);
    const std::vector<Point> corners = {{30, 0}, {-kCorner, -kCorner}, {kCorner, -kCorner},
                                        {kCorner, kCorner}, {-kCorner, kCorner}, {90, 60}};
    model().wires.push_back(Wire{0, corners, 0x0000FF, "电源1∧", "电阻1∧"});
    add_wire(model().wires, "电阻1∨", "电源1∨");
    std::string text = serialise_circuit_text(Surface::ExperimentArea);
    reset_model_state();
    return text;
}

Component& add_symbol(const std::string& kind, int x, int y) {
    auto& list = model().hand_components;
    Component c;
    init_component_record(kind, list, Surface::Board, 1, x, y, c);
    list.push_back(c);
    return list.back();
}

// Wires from a cell in view out to the corners and to the far edge, and symbols at two corners.
std::string board_corners_text() {
    reset_model_state();
    add_symbol("电源", -kCorner, -kCorner);
    add_symbol("电阻", kCorner - 2, kCorner - 2);
    model().hand_wires.push_back(Wire{1, {{3, 3}, {kCorner, kCorner}, {-kCorner, kCorner}}, 0, "", ""});
    model().hand_wires.push_back(Wire{2, {{3, 3}, {-kCorner, -kCorner}, {kCorner, -kCorner}}, 0, "", ""});
    // All but upright, and far, but not so far that the painter clips it first (8 million pixels).
    model().hand_wires.push_back(Wire{3, {{3, 3}, {4, 250'000}}, 0, "", ""});
    model().hand_wire_counter = 3;
    std::string text = serialise_circuit_text(Surface::Board);
    reset_model_state();
    return text;
}

std::string four_million_marks_text() {
    std::string text = "电阻1■R1■1■电阻■0■0■10■20■0■5■0■0■0■0■13■0■0■0■0■‖";
    const std::string mark = "■‖";
    text.reserve(text.size() + 4'000'000 * mark.size());
    for (int k = 0; k < 4'000'000; ++k) text += mark;
    return text;
}

// A supply and a lamp whose terminals the first two junctions name, wire 1 between them, and
// every junction on a row below naming wire 1.
std::string junctions_text(int junctions) {
    reset_model_state();
    add_symbol("电源", 0, 0);
    add_symbol("电灯", 6, 0);
    ModelState& m = model();
    m.hand_wires.push_back(Wire{1, {{2, 1}, {6, 1}}, 0, "", ""});
    m.hand_wire_counter = 1;
    m.hand_junctions.push_back(HandJunction{{2, 1}, 0, {1}, {}, {"电源1∧"}});
    m.hand_junctions.push_back(HandJunction{{6, 1}, 0, {1}, {}, {"电灯1∧"}});
    for (int k = 2; k < junctions; ++k)
        m.hand_junctions.push_back(HandJunction{{k % 1000, 10 + k / 1000}, 0, {1}, {}, {}});
    std::string text = serialise_circuit_text(Surface::Board);
    reset_model_state();
    return text;
}

// Forgets the peak resident size so far, after handing freed memory back to the system.
void restart_peak() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

double peak_mb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

long minor_faults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// The drawing file of the text, enciphered with the program's pass phrase.
QString write_crafted_file(const QTemporaryDir& dir, const char* name, Surface surface, const std::string& text) {
    const QString path = dir.filePath(QString::fromUtf8(name) + (surface == Surface::Board ? ".aip" : ".aie"));
    std::ofstream(path.toStdString(), std::ios::binary) << encipher(utf8_to_gb18030(text), file_pass_phrase());
    return path;
}

void close_diagram_window() {
    if (QWidget* w = diagram_window()) w->close();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// What the program answered, and how long each step took (milliseconds).
struct Answer {
    bool opened = false;
    bool diagram_drawn = false;
    double open_ms = 0, draw_ms = 0, diagram_ms = 0;
};

double ms_since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Open as the program opens a file of that surface, draw, and ask for the diagram.
Answer open_and_draw(const std::string& path, Surface surface) {
    Answer answer;
    std::string text, message;
    auto start = std::chrono::steady_clock::now();
    reset_model_state();
    reset_board_state();
    reset_diagram_state();
    answer.opened = read_drawing_file(path, surface, text, message) && parse_circuit_text(text, surface);
    answer.open_ms = ms_since(start);
    if (!answer.opened) return answer;
    start = std::chrono::steady_clock::now();
    if (surface == Surface::ExperimentArea) solve_circuit();
    else redraw_hand_board();
    answer.draw_ms = ms_since(start);
    start = std::chrono::steady_clock::now();
    open_diagram_window(surface);
    answer.diagram_drawn = diagram_state().diagram_window_valid == 1;
    close_diagram_window();
    answer.diagram_ms = ms_since(start);
    return answer;
}

void BM_OpenAndDraw(benchmark::State& state, const char* name, Surface surface, std::string (*make_text)()) {
    QTemporaryDir dir;
    const QString path = write_crafted_file(dir, name, surface, make_text());
    auto dialogs = std::make_unique<ScriptedDialogs>();
    ScriptedDialogs* shown = dialogs.get();
    install_dialogs(std::move(dialogs));
    Answer answer;
    restart_peak();
    const long faults = minor_faults();
    for (auto _ : state) answer = open_and_draw(path.toStdString(), surface);
    state.counters["peak_case_MB"] = peak_mb();
    state.counters["faults_per_run"] =
        static_cast<double>(minor_faults() - faults) / static_cast<double>(state.iterations());
    state.counters["opened"] = answer.opened;
    state.counters["diagram_drawn"] = answer.diagram_drawn;
    state.counters["open_ms"] = answer.open_ms;
    state.counters["draw_ms"] = answer.draw_ms;
    state.counters["diagram_ms"] = answer.diagram_ms;
    state.counters["messages"] = static_cast<double>(shown->shown.size());
    state.counters["file_MB"] = static_cast<double>(QFileInfo(path).size()) / (1024.0 * 1024.0);
    install_dialogs(nullptr);
    reset_model_state();
}

std::string chain_30000_text() { return chain_text(30000); }
std::string junctions_200000_text() { return junctions_text(200000); }

BENCHMARK_CAPTURE(BM_OpenAndDraw, wire_through_corners, "corners", Surface::ExperimentArea, corner_wire_text)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenAndDraw, board_corners, "board_corners", Surface::Board, board_corners_text)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenAndDraw, four_million_marks, "marks", Surface::ExperimentArea, four_million_marks_text)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenAndDraw, junctions_200000, "junctions", Surface::Board, junctions_200000_text)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenAndDraw, chain_30000, "chain", Surface::ExperimentArea, chain_30000_text)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    keep_freed_memory();  // the program's heap set-up (app/main.cpp)
    return run_benchmarks_in_qt_app(argc, argv, BenchDisplay::Offscreen);
}
