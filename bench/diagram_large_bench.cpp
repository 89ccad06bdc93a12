// The diagram command on circuits far beyond a lesson's. Target: an 8000-part chain and a ladder
// of 1000 lamps answer, drawn or refused, in under 1 s with under 300 MB. Beside them circuits at
// the bounds: a chain of 330 parts, 31 644 pixels wide (341 is the longest drawn), the largest
// ladder still drawn (45 lamps, 6212 × 2656 = 16.5 million pixels) and the smallest refused for
// its canvas (46 lamps: its time is the refusal's), and a 200-lamp ladder that the rules stop
// early. The command runs as the toolbar runs it (window opened, built, shown, closed); every
// benchmark reports the peak resident memory of the process so far, so run one at a time
// (--benchmark_filter) for each one's own peak. The plan alone (graph, rules, layout) is timed
// apart.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdlib>

#include <QCoreApplication>
#include <QWidget>

#include "diagram/builder/simplified_diagram.h"
#include "diagram/window/diagram_state.h"
#include "diagram/window/diagram_window.h"
#include "large_circuits.h"
#include "model/kinds.h"
#include "platform/dialogs.h"
#include "qt_bench_main.h"

namespace {

void diagram_command(benchmark::State& state, const std::string& text, const char* picture_name) {
    reset_model_state();
    if (!parse_circuit_text(text, Surface::ExperimentArea)) state.SkipWithError("the generated experiment was refused");
    auto dialogs = std::make_unique<ScriptedDialogs>();
    ScriptedDialogs* shown = dialogs.get();
    install_dialogs(std::move(dialogs));
    int refused = 0, width = 0, height = 0;
    for (auto _ : state) {
        reset_diagram_state();
        open_diagram_window(Surface::ExperimentArea);
        refused = diagram_state().diagram_window_valid == 0;
        width = diagram_state().diagram_picture.width();
        height = diagram_state().diagram_picture.height();
        // EL_DIAGRAM_BENCH_PICTURE=folder keeps each drawn picture there to look at.
        if (const char* folder = std::getenv("EL_DIAGRAM_BENCH_PICTURE"); folder && !refused)
            diagram_state().diagram_picture.save(QString::fromLocal8Bit(folder) + "/" + picture_name +
                                                 QString::number(state.range(0)) + ".png");
        if (QWidget* w = diagram_window()) w->close();
        QCoreApplication::processEvents();
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.counters["parts"] = static_cast<double>(model().components.size());
    state.counters["refused"] = refused;
    state.counters["canvas_w"] = width;
    state.counters["canvas_h"] = height;
    state.counters["messages"] = static_cast<double>(shown->shown.size());
    install_dialogs(nullptr);
}

void BM_DiagramOfChain(benchmark::State& state) { diagram_command(state, chain_text(static_cast<int>(state.range(0))), "chain"); }
BENCHMARK(BM_DiagramOfChain)->Arg(100)->Arg(330)->Arg(8000)->Unit(benchmark::kMillisecond);

void BM_DiagramOfLadder(benchmark::State& state) { diagram_command(state, ladder_text(static_cast<int>(state.range(0))), "ladder"); }
BENCHMARK(BM_DiagramOfLadder)->Arg(40)->Arg(45)->Arg(46)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);

// The plan alone (graph, rules, layout), without a window or a picture.
void BM_PlanOfLadder(benchmark::State& state) {
    reset_model_state();
    parse_circuit_text(ladder_text(static_cast<int>(state.range(0))), Surface::ExperimentArea);
    for (auto _ : state) benchmark::DoNotOptimize(plan_simplified_diagram(view_of(Surface::ExperimentArea), 0));
}
BENCHMARK(BM_PlanOfLadder)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_PlanOfChain(benchmark::State& state) {
    reset_model_state();
    parse_circuit_text(chain_text(static_cast<int>(state.range(0))), Surface::ExperimentArea);
    for (auto _ : state) benchmark::DoNotOptimize(plan_simplified_diagram(view_of(Surface::ExperimentArea), 0));
}
BENCHMARK(BM_PlanOfChain)->Arg(8000)->Unit(benchmark::kMillisecond);

// A board drawing of a supply and a lamp whose plus wire touches `junctions` junctions, all
// naming that one wire: the diagram folds them all into the first, the net of the supply's plus
// pole and the lamp.
std::string junctions_on_one_wire_text(int junctions) {
    reset_model_state();
    ModelState& m = model();
    for (const char* kind : {"电源", "电灯"}) {
        Component& c = add_part(m.hand_components, kind, 1, 1.0, 1.0);
        c.frame_or_shape = find_kind(kind)->board_code;
    }
    m.hand_wires.push_back(Wire{1, {{0, 0}, {20, 0}}, 0, "", ""});
    for (int k = 0; k < junctions; ++k) {
        HandJunction j{{k % 1000 * 20, k / 1000 * 20}, 0, {1}, {}, {}};
        if (k == 0) j.terminals = {"电源1∧", "电灯1∧"};
        m.hand_junctions.push_back(j);
    }
    m.hand_junctions.push_back(HandJunction{{0, -20}, 0, {}, {}, {"电灯1∨", "电源1∨"}});
    std::string text = serialise_circuit_text(Surface::Board);
    reset_model_state();
    return text;
}

void BM_PlanOfJunctionsOnOneWire(benchmark::State& state) {
    reset_model_state();
    if (!parse_circuit_text(junctions_on_one_wire_text(static_cast<int>(state.range(0))), Surface::Board))
        state.SkipWithError("the generated hand drawing was refused");
    DiagramRefusal refusal = DiagramRefusal::None;
    for (auto _ : state) {
        DiagramPlan plan = plan_simplified_diagram(view_of(Surface::Board), 0);
        refusal = plan.refusal;
        benchmark::DoNotOptimize(plan);
    }
    state.counters["drawn"] = refusal == DiagramRefusal::None;
    state.counters["junctions"] = static_cast<double>(model().hand_junctions.size());
}
BENCHMARK(BM_PlanOfJunctionsOnOneWire)->Arg(20000)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond);

// A supply and a lamp with one more wire from the lamp to an end whose name repeats a
// double-throw switch's half `halves` times: a name of no part, read once and left out.
void BM_PlanOfALongTerminalName(benchmark::State& state) {
    reset_model_state();
    std::string name = "双掷开关1";
    for (int k = 0; k < state.range(0); ++k) name += "左∧";
    std::string text = chain_text(2);
    parse_circuit_text(text, Surface::ExperimentArea);
    model().wires.push_back(Wire{0, {{0, 0}, {30, 0}}, 0, "电灯1∨", name});
    text = serialise_circuit_text(Surface::ExperimentArea);
    reset_model_state();
    if (!parse_circuit_text(text, Surface::ExperimentArea)) state.SkipWithError("the generated experiment was refused");
    for (auto _ : state) benchmark::DoNotOptimize(plan_simplified_diagram(view_of(Surface::ExperimentArea), 0));
    state.counters["name_MB"] = static_cast<double>(name.size()) / 1e6;
}
BENCHMARK(BM_PlanOfALongTerminalName)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return run_benchmarks_in_qt_app(argc, argv, BenchDisplay::Offscreen); }
