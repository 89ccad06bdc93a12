// The diagram of a 40-part experiment (a series-parallel ladder with switches and meters): the
// driver's plan and its drawing on an image canvas, beside the time the solver takes for the
// same circuit. Target: build and draw under 20 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "diagram/builder/simplified_diagram.h"
#include "diagram/window/sheet_painter.h"
#include "model/model_state.h"
#include "qt_bench_main.h"
#include "solver/analyse.h"

namespace {

// Supply with a switch at its plus pole, an ammeter in the feed and a voltmeter across the first
// rung; each of twelve stages adds a resistor along the top rail and a rung of a switch and a lamp
// down to the return rail: 4 + 12 × 3 = 40 parts.
void make_ladder(std::vector<Component>& components, std::vector<Wire>& wires) {
    components.clear();
    wires.clear();
    auto add = [&](const std::string& kind, const std::string& id, double ohms = 0.0) {
        Component c;
        c.kind = kind;
        c.id_name = c.display_name = id;
        c.resistance = ohms;
        c.rated_voltage_or_range = 100.0;
        c.rated_current_or_range = 100.0;
        c.state = kind == "开关" ? 1 : 0;
        if (kind == "电源") c.emf_or_zero_angle = 12.0;
        components.push_back(c);
    };
    auto wire = [&](const std::string& a, const std::string& b) { wires.push_back(Wire{0, {{0, 0}, {5, 5}}, 0, a, b}); };
    add("电源", "电源1", 0.5);
    add("开关", "开关1");
    add("流表双", "理想电流表1");
    add("压表双", "理想电压表1");
    wire("电源1∧", "开关1∧");
    wire("开关1∨", "理想电流表1∧");
    std::string top = "理想电流表1∨";  // the top rail's current end
    const std::string bottom = "电源1∨";
    for (int k = 1; k <= 12; ++k) {
        const std::string r = "电阻" + std::to_string(k), s = "开关" + std::to_string(k + 1),
                          l = "电灯" + std::to_string(k);
        add("电阻", r, 5.0 + k);
        add("开关", s);
        add("电灯", l, 20.0 + k);
        wire(top, r + "∧");
        wire(r + "∨", s + "∧");
        wire(s + "∨", l + "∧");
        wire(l + "∨", bottom);
        if (k == 1) {
            wire(r + "∨", "理想电压表1∧");
            wire("理想电压表1∨", bottom);
        }
        top = r + "∨";
    }
}

double solve_microseconds() {
    constexpr int runs = 50;
    const auto start = std::chrono::steady_clock::now();
    for (int k = 0; k < runs; ++k) analyse_circuit();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / runs;
}

void BM_DiagramBuildAndDraw(benchmark::State& state) {
    reset_model_state();
    make_ladder(model().components, model().wires);
    const ModelState& m = model();
    const DrawingView source = view_of(Surface::ExperimentArea);
    ImageCanvas canvas;
    for (auto _ : state) {
        const DiagramPlan plan = plan_simplified_diagram(source, 0);
        canvas.resize(plan.sheet.canvas_width, plan.sheet.canvas_height);
        canvas.clear(0xFFFFFF);
        paint_diagram_sheet(canvas, plan, DiagramPaintChoices{Surface::ExperimentArea, 0});
        benchmark::DoNotOptimize(canvas.image().constBits());
    }
    const DiagramPlan plan = plan_simplified_diagram(source, 0);
    state.counters["parts"] = static_cast<double>(m.components.size());
    state.counters["refused"] = plan.refusal == DiagramRefusal::None ? 0 : 1;
    state.counters["derived"] = static_cast<double>(plan.table.size());
    state.counters["canvas_w"] = plan.sheet.canvas_width;
    state.counters["canvas_h"] = plan.sheet.canvas_height;
    if (const char* path = std::getenv("EL_DIAGRAM_BENCH_PICTURE")) canvas.image().save(QString::fromLocal8Bit(path));
    state.counters["solve_us"] = solve_microseconds();
}
BENCHMARK(BM_DiagramBuildAndDraw)->Unit(benchmark::kMillisecond);

void BM_DiagramBuildOnly(benchmark::State& state) {
    reset_model_state();
    make_ladder(model().components, model().wires);
    const ModelState& m = model();
    const DrawingView source = view_of(Surface::ExperimentArea);
    for (auto _ : state) benchmark::DoNotOptimize(plan_simplified_diagram(source, 0));
}
BENCHMARK(BM_DiagramBuildOnly)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return run_benchmarks_in_qt_app(argc, argv, BenchDisplay::Offscreen); }
