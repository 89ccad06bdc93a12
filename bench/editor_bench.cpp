// Dragging a part with six attached wires in a 60-part experiment: the pointer-move handler
// as it runs during the drag (stretch the wires, redraw), and its first move, which also solves.
#include <benchmark/benchmark.h>

#include <optional>

#include "editor/canvas_handlers.h"
#include "editor/editor_install.h"
#include "editor/editor_state.h"
#include "editor/new_component.h"
#include "model/canvas_state.h"
#include "model/model_state.h"
#include "part_drag.h"
#include "qt_bench_main.h"
#include "render/experiment_area.h"
#include "render/solve.h"

namespace {
int add(const std::string& kind, int x, int y) {
    ModelState& m = model();
    int& counter = m.component_type_counters[static_cast<size_t>(counter_index_of_kind(kind))];
    ++counter;
    Component c;
    init_component_record(kind, m.components, Surface::ExperimentArea, counter, x, y, c);
    m.components.push_back(c);
    return static_cast<int>(m.components.size());
}

std::vector<Point> curve(Point a, Point b) {
    std::vector<Point> points;
    for (int i = 0; i <= 20; ++i)
        points.push_back({a.x + (b.x - a.x) * i / 20, a.y + (b.y - a.y) * i / 20 + (i * (20 - i)) / 4});
    return points;
}

// A supply and 59 resistors in a grid joined in a chain; resistor 1 carries six wires.
void build_experiment() {
    reset_model_state();
    reset_editor_state();
    install_editor_hooks();  // as in the program: a drag keeps the wires it moves apart
    add("电源", 20, 20);
    for (int i = 0; i < 59; ++i) add("电阻", 40 + (i % 8) * 160, 120 + (i / 8) * 90);
    ModelState& m = model();
    auto left = [&](int i) { return Point{at1(m.components, i).x + 26, at1(m.components, i).y + 22}; };
    auto right = [&](int i) { return Point{at1(m.components, i).x + 123, at1(m.components, i).y + 22}; };
    m.wires.push_back({0, curve({20, 37}, left(2)), 0xFF, "电源1∧", "电阻1∧"});
    for (int i = 2; i < 60; ++i)
        m.wires.push_back({0, curve(right(i), left(i + 1)), 0xFF, "电阻" + std::to_string(i - 1) + "∨",
                           "电阻" + std::to_string(i) + "∧"});
    m.wires.push_back({0, curve(right(60), {308, 37}), 0xFF, "电阻59∨", "电源1∨"});
    for (int k = 0; k < 2; ++k) {
        m.wires.push_back({0, curve(left(2), left(10 + k)), 0xFF, "电阻1∧", "电阻" + std::to_string(9 + k) + "∨"});
        m.wires.push_back({0, curve(right(2), right(20 + k)), 0xFF, "电阻1∨", "电阻" + std::to_string(19 + k) + "∧"});
    }
    solve_circuit();
}

void grab_resistor_one() {
    const Component& c = at1(model().components, 2);
    handle_canvas_left_press(c.x + 75, c.y + 10);
}

void BM_ComponentDragMove(benchmark::State& state) {
    build_experiment();
    const Component& c = at1(model().components, 2);
    drag_part(state, c.x + 75, c.y + 10);
}
BENCHMARK(BM_ComponentDragMove)->Unit(benchmark::kMillisecond);

// A move and a solve; in one event they share one redraw, as a pointer event does them.
void drag_move_with_solve(benchmark::State& state, bool one_event) {
    build_experiment();
    grab_resistor_one();
    const int x0 = canvas_state().arrow_start_x, y0 = canvas_state().arrow_start_y;
    int step = 0;
    for (auto _ : state) {
        ++step;
        std::optional<CoalescedRedraws> event;
        if (one_event) event.emplace();
        handle_canvas_mouse_move(x0 + step % 40, y0 + step % 25, 0);
        solve_circuit();
    }
    handle_canvas_left_release(x0, y0, 0);
}

void BM_ComponentDragMoveWithSolve(benchmark::State& state) { drag_move_with_solve(state, false); }
BENCHMARK(BM_ComponentDragMoveWithSolve)->Unit(benchmark::kMillisecond);

void BM_ComponentDragMoveWithSolveInOneEvent(benchmark::State& state) { drag_move_with_solve(state, true); }
BENCHMARK(BM_ComponentDragMoveWithSolveInOneEvent)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) { return run_benchmarks_in_qt_app(argc, argv, BenchDisplay::Default); }
