// Long wires across the experiment area: 60 parts and 12, 20 or 40 zigzag wires over the whole
// 1400 × 900 area, redrawn with nothing moving (a solve, a needle, an animation tick), and a part
// with 20 of them attached dragged across. The goals: 40 wires redraw within 1.5 times the time of
// 12, and the drag is no slower than with wires kept one picture each. kept_bytes is what the
// wire layer holds.
#include <benchmark/benchmark.h>

#include "editor/editor_install.h"
#include "editor/editor_state.h"
#include "editor/new_component.h"
#include "model/canvas_state.h"
#include "model/model_state.h"
#include "part_drag.h"
#include "qt_bench_main.h"
#include "render/drawing_primitives.h"
#include "render/experiment_area.h"
#include "render/wire_layer.h"
#include "thread_cpu_time.h"

namespace {

const char* const kKinds[] = {"开关", "电灯", "电阻", "变阻器", "电铃", "流表双", "压表双", "电阻箱",
                              "电动机", "接线柱", "双掷", "温变电灯", "电阻", "电灯", "电阻"};

// Part 1 is a resistor whose left terminal the first wires start from.
void add_sixty_parts() {
    ModelState& m = model();
    for (int i = 0; i < 60; ++i) {
        const std::string kind = i == 0 ? "电阻" : kKinds[i % 15];
        int& counter = m.component_type_counters[static_cast<size_t>(counter_index_of_kind(kind))];
        Component c;
        init_component_record(kind, m.components, Surface::ExperimentArea, ++counter, 20 + (i % 10) * 138,
                              20 + (i / 10) * 145, c);
        m.components.push_back(c);
    }
}

Point left_terminal(const Component& c) { return {c.x + 26, c.y + 22}; }

// The first 20 from the first resistor's left terminal, the others from a part of the second row,
// to a far part's: corner to corner across the area,
// zigzagging 25 pixels either side of its way every 14 pixels, as a wire drawn by hand in a hurry.
Wire zigzag(int k) {
    const ModelState& m = model();
    const Component& from = m.components[k < 20 ? 0 : static_cast<size_t>(10 + k % 10)];
    const Component& to = m.components[static_cast<size_t>(59 - k % 20)];
    Wire w;
    w.colour = k % 3 == 0 ? 0x0000FF : k % 3 == 1 ? 0x008000 : 0xFF0000;
    w.points.push_back(left_terminal(from));
    const int top = 30 + (k * 13) % 200, bottom = 870 - (k * 17) % 200;
    for (int i = 1; i < 98; ++i)
        w.points.push_back({15 + i * 14, top + (bottom - top) * i / 98 + (i % 2 ? 25 : -25)});
    w.points.push_back(left_terminal(to));
    w.from_terminal = from.id_name + "∧";
    w.to_terminal = to.id_name + "∧";
    return w;
}

void build_experiment(int wires) {
    reset_model_state();
    reset_editor_state();
    canvas_state() = CanvasState{};
    add_sixty_parts();
    for (int k = 0; k < wires; ++k) model().wires.push_back(zigzag(k));
    experiment_back_canvas().resize(1400, 900);
    install_editor_hooks();  // a drag keeps the wires it moves apart, as in the program
    render_experiment_area(AreaCompose::RedrawAndReport);
}

void BM_StillRedraw(benchmark::State& state) {
    build_experiment(static_cast<int>(state.range(0)));
    for (auto _ : state) render_experiment_area(AreaCompose::RedrawAndReport);
    state.counters["kept_bytes"] = static_cast<double>(experiment_wire_layer().kept_bytes());
}
BENCHMARK(BM_StillRedraw)->Arg(12)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);

// The goal as one figure: this thread's CPU time for still redraws with 40 wires over that with 12.
void BM_StillRedraw40Beside12(benchmark::State& state) {
    auto redraws_ms = [](int wires) {
        build_experiment(wires);
        const double t0 = thread_cpu_ms();
        for (int i = 0; i < 20; ++i) render_experiment_area(AreaCompose::RedrawAndReport);
        return thread_cpu_ms() - t0;
    };
    double twelve = 0, forty = 0;
    for (auto _ : state) {
        twelve += redraws_ms(12);
        forty += redraws_ms(40);
    }
    state.counters["ratio"] = forty / twelve;
}
BENCHMARK(BM_StillRedraw40Beside12)->Iterations(5)->Unit(benchmark::kMillisecond);

// The pointer-move handler while the first resistor, with 20 of the wires attached, is dragged;
// the other wires stand.
void BM_DragPartWith20Wires(benchmark::State& state) {
    build_experiment(static_cast<int>(state.range(0)));
    const Component& part = model().components[0];
    drag_part(state, part.x + 75, part.y + 10);
    state.counters["kept_bytes"] = static_cast<double>(experiment_wire_layer().kept_bytes());
}
BENCHMARK(BM_DragPartWith20Wires)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return run_benchmarks_in_qt_app(argc, argv, BenchDisplay::Offscreen); }
