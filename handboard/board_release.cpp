#include <cmath>

#include "handboard/board_drag_cache.h"
#include "handboard/board_grid.h"
#include "handboard/board_handlers.h"
#include "handboard/board_redraw.h"
#include "handboard/board_state.h"
#include "handboard/board_tools.h"
#include "handboard/connectivity.h"
#include "model/model_state.h"
#include "model/names/one_based.h"

namespace {

int round_half_away(double v) { return static_cast<int>(std::lround(v)); }

void drop_symbol(const gesture::SymbolDrag& drag, int x, int y) {
    ModelState& m = model();
    const std::string name = at1(m.hand_components, drag.index).id_name;
    // A drop that snaps to no grid point keeps the symbol's old cell, and so does one where the
    // symbol would cut more wires than wire ids are left (nothing under it is replaced then).
    Point p;
    const bool moves = snap_to_hand_grid(x, y, p) &&
                       hand_wire_ids_left(hand_wire_cuts_at(symbol_cell_for_point(p)), true);
    if (const int under = moves ? hit_test_hand_symbol(x, y, drag.index) : 0) {
        detach_hand_part_terminals(under);
        if (at1(m.hand_components, under).kind == "电源") m.hand_type_counters[0] = 0;
        erase_at1(m.hand_components, under);
    }
    m.hand_selected = find_hand_symbol_by_name(name);
    if (m.hand_selected == 0) {
        // Only symbols sharing a name could get here (the dropped one gone with the one it
        // replaced); the reader refuses such a drawing and nothing makes one.
        redraw_hand_board();
        push_hand_undo_snapshot();
        return;
    }
    Component& c = at1(m.hand_components, m.hand_selected);
    if (moves) {
        const Point cell = symbol_cell_for_point(p);
        c.x = cell.x;
        c.y = cell.y;
    }
    reconnect_hand_part(m.hand_selected);
    redraw_hand_board();
    if (drag.drag_x != drag.origin_x || drag.drag_y != drag.origin_y) push_hand_undo_snapshot();
}

// A dragged note or arrow is stored against the grid origin where it was let go; a drag that
// came back to its start is no change to undo.
template <class Record, class Drag>
void drop_at(Record& r, const Drag& drag) {
    const BoardState& b = board();
    r.x = drag.drag_x - b.grid_left;
    r.y = drag.drag_y - b.grid_top;
    redraw_hand_board();
    if (drag.drag_x != drag.origin_x || drag.drag_y != drag.origin_y) push_hand_undo_snapshot();
}

void end_pan(const gesture::Pan&, int x, int y) {
    ModelState& m = model();
    const BoardState& b = board();
    const int dcol = round_half_away(double(x - b.press_x) / b.col_step);
    const int drow = round_half_away(double(y - b.press_y) / b.row_step);
    for (Component& c : m.hand_components) c.x += dcol, c.y += drow;
    for (Wire& w : m.hand_wires)
        for (Point& p : w.points) p.x += dcol, p.y += drow;
    for (HandJunction& j : m.hand_junctions) j.position.x += dcol, j.position.y += drow;
    for (Annotation& a : m.hand_annotations) a.x += dcol * b.col_step, a.y += drow * b.row_step;
    for (Arrow& a : m.hand_arrows) a.x += dcol * b.col_step, a.y += drow * b.row_step;
    redraw_hand_board();
    if (dcol != 0 || drow != 0) push_hand_undo_snapshot();
}

}  // namespace

void handle_hand_canvas_left_release(int x, int y) {
    BoardState& b = board();
    ModelState& m = model();
    const BoardGesture g = b.gesture;
    b.gesture = gesture::None{};
    drop_still_board();
    if (std::holds_alternative<gesture::ArrowDrawing>(g)) {
        add_hand_arrow(x, y);
    } else if (const auto* move = std::get_if<gesture::ArrowMove>(&g)) {
        drop_at(at1(m.hand_arrows, move->index), *move);
    } else if (const auto* note = std::get_if<gesture::NoteDrag>(&g)) {
        drop_at(at1(m.hand_annotations, note->index), *note);
    } else if (const auto* drag = std::get_if<gesture::SymbolDrag>(&g)) {
        drop_symbol(*drag, x, y);
    } else if (const auto* pan = std::get_if<gesture::Pan>(&g)) {
        end_pan(*pan, x, y);
    }
}

void add_hand_arrow(int x, int y) {
    BoardState& b = board();
    Arrow a;
    a.arrow_type = b.arrow_type;
    a.colour = b.current_colour;
    a.blade_length = b.arrow_blade;
    a.shaft_width = b.arrow_shaft;
    a.x = b.press_x - b.grid_left;
    a.y = b.press_y - b.grid_top;
    a.dx = x - b.press_x;
    a.dy = y - b.press_y;
    model().hand_arrows.push_back(a);
    b.press_x = b.press_y = 0;
    push_hand_undo_snapshot();
}
