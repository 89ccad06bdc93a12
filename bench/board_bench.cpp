// The hand-drawing board with 100 symbols, 150 wires, 10 notes and 10 arrows in an open window:
// a full redraw, and one move of a dragged symbol, note or arrow and of an arrow being drawn
// (a move draws the item over the board kept at the drag's start).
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
        init_component_record(kKinds[i % 10], m.hand_components, Surface::Board, i + 1, (i % 14) * 3, (i / 14) * 3, c);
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
    // Notes and arrows along the bottom, below the symbols' rows, against the grid origin.
    for (int i = 0; i < 10; ++i) {
        Annotation note;
        note.x = 20 + 130 * i;
        note.y = 25 * 30;
        note.width = 90;
        note.height = 22;
        note.line_height = 18;
        note.text = "串联电路\r\n第" + std::to_string(i + 1) + "组";
        m.hand_annotations.push_back(note);
        m.hand_arrows.push_back(Arrow{0, 0x0000FF, 15, 3, 60 + 130 * i, 24 * 30, 50, -25});
    }
    board().current_tool.clear();
    redraw_hand_board();
}

void BM_BoardFullRedraw(benchmark::State& state) {
    build_board();
    for (auto _ : state) redraw_hand_board();
    state.counters["canvas_width"] = hand_back_canvas().width();
}
BENCHMARK(BM_BoardFullRedraw)->Unit(benchmark::kMillisecond);

enum class Dragged { Symbol, Note, Arrow, ArrowDrawn };

// Where a press grabs the item: inside symbol 21, inside note 1, on arrow 1's start; for an
// arrow being drawn, an empty cell.
QPoint press_point(Dragged what) {
    const ModelState& m = model();
    const BoardState& b = board();
    switch (what) {
        case Dragged::Symbol: {
            const Component& c = at1(m.hand_components, 21);
            return {grid_px(c.x) + 10, grid_py(c.y) + 10};
        }
        case Dragged::Note: return {b.grid_left + m.hand_annotations[0].x + 5, b.grid_top + m.hand_annotations[0].y + 5};
        case Dragged::Arrow: return {b.grid_left + m.hand_arrows[0].x, b.grid_top + m.hand_arrows[0].y};
        case Dragged::ArrowDrawn: return {grid_px(1), grid_py(22)};
    }
    return {};
}

void BM_BoardDragMove(benchmark::State& state, Dragged what) {
    build_board();
    if (what == Dragged::ArrowDrawn) board().current_tool = "箭头";
    const QPoint p = press_point(what);
    handle_hand_canvas_left_press(p.x(), p.y());
    handle_hand_canvas_mouse_move(p.x() + 3, p.y() + 3);  // the first move starts the drag
    const BoardGesture& g = board().gesture;
    const bool moving[] = {std::holds_alternative<gesture::SymbolDrag>(g), std::holds_alternative<gesture::NoteDrag>(g),
                           std::holds_alternative<gesture::ArrowMove>(g), std::holds_alternative<gesture::ArrowDrawing>(g)};
    if (!moving[static_cast<int>(what)]) state.SkipWithError("the press grabbed nothing");
    int step = 0;
    for (auto _ : state) {
        ++step;
        handle_hand_canvas_mouse_move(p.x() + 3 + step % 40, p.y() + 3 + step % 25);
    }
    handle_hand_canvas_left_release(p.x(), p.y());
}
BENCHMARK_CAPTURE(BM_BoardDragMove, symbol, Dragged::Symbol)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BoardDragMove, note, Dragged::Note)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BoardDragMove, arrow, Dragged::Arrow)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BoardDragMove, arrow_drawn, Dragged::ArrowDrawn)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return run_benchmarks_in_qt_app(argc, argv, BenchDisplay::Default); }
