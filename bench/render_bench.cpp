// Full redraw of the experiment area: 60 parts and their wires at 1400 × 900. Dragging a
// slider solves and redraws on every pointer move, so a redraw must stay well under 8 ms.
#include <benchmark/benchmark.h>

#include "model/apparatus_geometry.h"
#include "model/model_state.h"
#include "qt_bench_main.h"
#include "render/drawing_primitives.h"
#include "render/experiment_area.h"

namespace {

const char* const kKinds[] = {"开关", "电灯", "电阻", "变阻器", "电铃", "流表双", "压表双", "电阻箱",
                              "电动机", "接线柱", "双掷", "温变电灯", "流计单", "电阻", "电灯"};

// Sixty parts in a grid, each wired to the next, with readings and states set as after a solve.
void build_experiment() {
    reset_model_state();
    ModelState& m = model();
    for (int i = 0; i < 60; ++i) {
        Component c;
        c.kind = kKinds[i % 15];
        c.id_name = c.kind + std::to_string(i + 1);
        c.display_name = "R" + std::to_string(i + 1);
        c.name_is_single_byte = 1;
        c.x = 20 + (i % 10) * 138;
        c.y = 20 + (i / 10) * 145;
        c.state = c.kind == "变阻器" ? 40 : 0;
        c.aux_state = 1;
        c.emf_or_zero_angle = 230.8;
        c.rated_current_or_range = 3;
        c.rated_voltage_or_range = 6;
        c.current = 0.05 * (i % 7);
        c.voltage = 0.7 * (i % 9);
        c.brightness_band = i % 5;
        c.motor_speed = i % 4;
        c.frame_or_shape = 16 + i % 4;
        m.components.push_back(c);
    }
    for (int i = 0; i + 1 < 60; ++i) {
        const Component& a = m.components[i];
        const Component& b = m.components[i + 1];
        std::vector<TerminalPlace> ta = terminal_places(a), tb = terminal_places(b);
        if (ta.empty() || tb.empty()) continue;
        Point p{a.x + ta.back().anchor.x, a.y + ta.back().anchor.y};
        Point q{b.x + tb.front().anchor.x, b.y + tb.front().anchor.y};
        Wire w;
        w.colour = 0x0000FF;
        for (int k = 0; k <= 12; ++k)  // a freehand wire is sampled about every 5 px
            w.points.push_back({p.x + (q.x - p.x) * k / 12, p.y + (q.y - p.y) * k / 12 + (k % 2) * 3});
        w.from_terminal = a.id_name + ta.back().mark;
        w.to_terminal = b.id_name + tb.front().mark;
        m.wires.push_back(w);
    }
    experiment_back_canvas().resize(1400, 900);
}

void BM_RenderExperimentArea60Parts(benchmark::State& state) {
    build_experiment();
    render_experiment_area(AreaCompose::RedrawAndReport);  // fills the picture cache, as the first redraw of a session does
    for (auto _ : state) render_experiment_area(AreaCompose::RedrawAndReport);
}
BENCHMARK(BM_RenderExperimentArea60Parts)->Unit(benchmark::kMillisecond);

// As during a slider drag: one meter's needle moves on every redraw, so one picture is new.
void BM_RenderWithAMovingNeedle(benchmark::State& state) {
    build_experiment();
    render_experiment_area(AreaCompose::RedrawAndReport);
    Component& meter = model().components[5];
    int step = 0;
    for (auto _ : state) {
        meter.current = 0.01 * (step++ % 300);
        render_experiment_area(AreaCompose::RedrawAndReport);
    }
}
BENCHMARK(BM_RenderWithAMovingNeedle)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return run_benchmarks_in_qt_app(argc, argv, BenchDisplay::Offscreen); }
