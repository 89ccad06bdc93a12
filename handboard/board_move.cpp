/*
 * Turns pointer moves on the board canvas into what each gesture shows. The arrow tool comes
 * first, then a wire in progress; only the select tool, an empty current_tool, goes further. There
 * a grabbed item becomes its drag on the first move, and drags follow the pointer by the offset
 * from the press point. Drags redraw just the moving item, while a pan redraws the whole board
 * with its offset.
 */
#include <cstdlib>

#include "handboard/board_drag_cache.h"
#include "handboard/board_grid.h"
#include "handboard/board_handlers.h"
#include "handboard/board_redraw.h"
#include "handboard/board_state.h"
#include "handboard/connectivity.h"
#include "handboard/symbol_table.h"
#include "model/model_state.h"
#include "platform/canvas_widget.h"

namespace {

void draw_rubber_segment(int x, int y) {
    CanvasWidget* front = hand_front_canvas();
    if (!front) return;
    const BoardState& b = board();
    const int sx = grid_px(b.wire_last_point.x), sy = grid_py(b.wire_last_point.y);
    int ex = x, ey = y;
    // After the wire's first point, a diagonal pointer is squared to the larger gap. From (100,
    // 100) to (130, 110), the x gap of 30 beats the y gap of 10, so y stays 100 and the segment is
    // horizontal.
    if (!b.wire_being_drawn.points.empty() && x != sx && y != sy) {
        if (std::abs(x - sx) >= std::abs(y - sy)) ey = sy;
        else ex = sx;
    }
    // Drawn on the front canvas after the caller's full redraw, so each move replaces the previous
    // rubber segment.
    front->canvas().set_pen(2, b.wire_being_drawn.colour);
    front->canvas().line(sx, sy, ex, ey);
    front->update();
}

void move_arrow_tool(int x, int y) {
    BoardState& b = board();
    // A press becomes an arrow only once the pointer has moved 2 px on either axis. Any still
    // board kept before then is dropped.
    if (std::holds_alternative<gesture::ArrowPressed>(b.gesture) &&
        (std::abs(x - b.press_x) >= 2 || std::abs(y - b.press_y) >= 2)) {
        drop_still_board();
        b.gesture = gesture::ArrowDrawing{x, y};
    }
    auto* drawing = std::get_if<gesture::ArrowDrawing>(&b.gesture);
    if (!drawing) return;
    drawing->end_x = x;
    drawing->end_y = y;
    redraw_hand_moving_item();
    const ImageCanvas& canvas = hand_back_canvas();
    // Near the canvas edge the arrow ends even though the button is still down.
    if (x < 15 || y < 15 || x > canvas.width() - 15 || y > canvas.height() - 15) {
        // Cleared first, so further moves with the button still down no longer extend this arrow.
        b.gesture = gesture::None{};
        add_hand_arrow(x, y);
    }
}

// The first move of a grabbed item turns the grab into its drag.
void start_drag(const gesture::Grabbed& g) {
    BoardState& b = board();
    drop_still_board();  // each drag keeps its own, made after its start changes the board
    // Indices are 1-based and checked in the order arrow, note, symbol. A grab of none of them
    // pans the board.
    if (g.arrow >= 1) b.gesture = gesture::ArrowMove{g.arrow, g.origin_x, g.origin_y, g.origin_x, g.origin_y};
    else if (g.note >= 1) b.gesture = gesture::NoteDrag{g.note, g.origin_x, g.origin_y, g.origin_x, g.origin_y};
    else if (g.symbol >= 1) {
        // The symbol's terminals are detached and its frame_or_shape is passed through
        // whole_rheostat_code before the drag begins.
        detach_hand_part_terminals(g.symbol);
        Component& c = at1(model().hand_components, g.symbol);
        c.frame_or_shape = whole_rheostat_code(c.frame_or_shape);
        b.gesture = gesture::SymbolDrag{g.symbol, g.origin_x, g.origin_y, g.origin_x, g.origin_y};
    } else b.gesture = gesture::Pan{};
}

template <class Drag>
bool follow(BoardGesture& g, int x, int y) {
    auto* d = std::get_if<Drag>(&g);
    if (!d) return false;
    // drag = origin + (pointer − press). With a press at (100, 100) on an item at (40, 60) and the
    // pointer at (130, 95), the drag is (70, 55).
    d->drag_x = x + d->origin_x - board().press_x;
    d->drag_y = y + d->origin_y - board().press_y;
    return true;
}

}  // namespace

void handle_hand_canvas_mouse_move(int x, int y) {
    BoardState& b = board();
    if (b.current_tool == "箭头") {
        move_arrow_tool(x, y);
        return;
    }
    if (b.wire_in_progress == 1) {
        redraw_hand_board();
        draw_rubber_segment(x, y);
        return;
    }
    // Any other tool ignores moves.
    if (!b.current_tool.empty()) return;
    // The new drag is then followed by this same move below.
    if (const auto* g = std::get_if<gesture::Grabbed>(&b.gesture)) start_drag(*g);
    if (follow<gesture::ArrowMove>(b.gesture, x, y) || follow<gesture::NoteDrag>(b.gesture, x, y) ||
        follow<gesture::SymbolDrag>(b.gesture, x, y)) {
        redraw_hand_moving_item();
    } else if (auto* pan = std::get_if<gesture::Pan>(&b.gesture)) {
        // A pan keeps its offset from the press point and redraws everything, since all of it
        // shifts.
        pan->dx = x - b.press_x;
        pan->dy = y - b.press_y;
        redraw_hand_board();
    }
}
