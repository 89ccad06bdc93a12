// The hand-drawing board with 100 symbols and 150 wires in an open window: a full redraw, and
// a symbol drag move (each move redraws the whole board).
#include <benchmark/benchmark.h>

#include <QApplication>

#include "editor/new_component.h"
#include "handboard/board_controls.h"
#include "handboard/board_grid.h"
#include "handboard/board_handlers.h"
#include "handboard/board_redraw.h"
#include "handboard/board_state.h"
#include "handboard/board_window.h"
#include "model/model_state.h"
#include "qt_bench_main.h"
#include "render/builtin_pictures.h"

namespace {

constexpr const char* kKinds[] = {"电灯", "电阻", "开关", "流表双", "压表双", "变阻器", "双掷", "电动机", "二极管", "电铃"};

// 14 symbols a row, 3 cells apart; each row joined left to right, and the rows joined down.
void build_board() {
    reset_model_state();
    load_builtin_pictures();
    open_hand_board_window();
    hand_board_window()->resize(1600, 1000);
    QApplication::processEvents();
    ModelState& m = model();
    for (int i = 0; i < 100; ++i) {
        Component c;
        init_component_record(kKinds[i % 10], m.hand_components, 0, i + 1, (i % 14) * 3, (i / 14) * 3, c);
        c.display_name = "R" + std::to_string(i + 1);
        c.name_is_single_byte = 1;
        m.hand_components.push_back(c);
    }
    for (int w = 0; w < 150; ++w) {
        const int row = (w % 7) * 3 + 1, col = (w / 7) % 14 * 3;
        Wire wire;
        wire.wire_id = w + 1;
        wire.colour = 0x0000FF;
        wire.points = {{col + 2, row}, {col + 3, row}, {col + 3, row + 2}, {col + 3, row + 3}};
        m.hand_wires.push_back(wire);
        m.hand_junctions.push_back(HandJunction{{col + 3, row + 3}, w % 3 == 0 ? 1 : 0, {}, {w + 1}, {}});
    }
    m.hand_wire_counter = 150;
    board().current_tool.clear();
    redraw_hand_board();
}

void BM_BoardFullRedraw(benchmark::State& state) {
    build_board();
    for (auto _ : state) redraw_hand_board();
    state.counters["canvas_width"] = hand_back_canvas().width();
}
BENCHMARK(BM_BoardFullRedraw)->Unit(benchmark::kMillisecond);

void BM_BoardSymbolDragMove(benchmark::State& state) {
    build_board();
    const Component& c = at1(model().hand_components, 20);
    const int x0 = grid_px(c.x) + 10, y0 = grid_py(c.y) + 10;
    handle_hand_canvas_left_press(x0, y0);
    handle_hand_canvas_mouse_move(x0 + 1, y0 + 1);  // the first move detaches its terminals
    int step = 0;
    for (auto _ : state) {
        ++step;
        handle_hand_canvas_mouse_move(x0 + step % 40, y0 + step % 25);
    }
    handle_hand_canvas_left_release(x0, y0);
}
BENCHMARK(BM_BoardSymbolDragMove)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return run_benchmarks_in_qt_app(argc, argv, BenchDisplay::Default); }
