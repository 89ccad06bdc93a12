/*
 * Handles a double click on the hand board's canvas. With the delete tool, it clears every hand
 * wire, junction, note and arrow unless delete_hit is set. With the select tool, it toggles the
 * clicked symbol's shape code through toggled_code. Any change updates the switch state and
 * settings panel, reconnects a rheostat, redraws and pushes its own undo snapshot.
 */
#include "handboard/board_controls.h"
#include "handboard/board_grid.h"
#include "handboard/board_handlers.h"
#include "handboard/board_redraw.h"
#include "handboard/board_state.h"
#include "handboard/board_tools.h"
#include "handboard/connectivity.h"
#include "handboard/symbol_table.h"
#include "model/model_state.h"
#include "panel/settings_panel.h"

namespace {

// The code a double click on the symbol gives; the code itself when nothing changes.
int toggled_code(int code, int index, bool right_half, bool lower_half) {
    // For a double-throw code, a click in the right half (by_column) or lower half (otherwise)
    // gives the second value and any other click the third. Example: code 9 clicked in the right
    // half gives 11, in the left half 10.
    struct Throw { int code, far, near; bool by_column; };
    // A double-throw switch throws to the clicked side, or back to neutral from that side.
    static constexpr Throw kThrows[] = {
        {9, 11, 10, true},  {10, 11, 9, true},  {11, 9, 10, true},  {12, 14, 13, true},  {13, 14, 12, true},
        {14, 12, 13, true}, {15, 17, 16, false}, {16, 17, 15, false}, {17, 15, 16, false}, {18, 20, 19, false},
        {19, 20, 18, false}, {20, 18, 19, false},
    };
    // Codes 5/6 and 7/8 swap whatever half is clicked.
    switch (code) {
        case 5: return 6;
        case 6: return 5;
        case 7: return 8;
        case 8: return 7;
        default: break;
    }
    for (const Throw& t : kThrows)
        if (t.code == code) return (t.by_column ? right_half : lower_half) ? t.far : t.near;
    if (code >= 29 && code <= 32) {
        const int end = rheostat_connected_end(index);
        if (end == 0) return code;
        // Example: code 30 with end 2 gives 51+2+0 = 53, and with end 1 it gives 54. End 0 leaves
        // the code unchanged.
        return 51 + 2 * (code - 29) + (end == 1 ? 1 : 0);
    }
    return whole_rheostat_code(code);
}

void clear_with_delete_tool() {
    ModelState& m = model();
    if (board().delete_hit != 0) return;
    if (m.hand_wires.empty() && m.hand_junctions.empty() && m.hand_annotations.empty() && m.hand_arrows.empty())
        return;
    m.hand_wires.clear();
    m.hand_junctions.clear();
    m.hand_annotations.clear();
    m.hand_arrows.clear();
    redraw_hand_board();
    // A board left empty gets its undo stack cleared instead of a new snapshot.
    if (is_hand_board_empty()) m.hand_undo_stack.clear();
    else push_hand_undo_snapshot();
}

}  // namespace

void handle_hand_canvas_double_click(int x, int y) {
    show_board_settings_page(0);
    const BoardState& b = board();
    if (b.current_tool == "删除元件及导线") {
        clear_with_delete_tool();
        return;
    }
    if (!b.current_tool.empty()) return;
    ModelState& m = model();
    const int hit = hit_test_hand_symbol(x, y, 0);
    if (hit == 0) return;
    m.hand_selected = hit;
    Component& c = at1(m.hand_components, hit);
    // Halves are measured 30 px past the symbol's grid position.
    const bool right_half = x > grid_px(c.x) + 30;
    const bool lower_half = y > grid_py(c.y) + 30;
    const int code = toggled_code(c.frame_or_shape, hit, right_half, lower_half);
    if (code == c.frame_or_shape) return;
    // The whole rheostat is joined again, which may cut wires.
    if (code >= 29 && code <= 32 && !hand_wire_ids_left(hand_wire_cuts_at({c.x, c.y}), true)) return;
    c.frame_or_shape = code;
    // The switch state is derived from the new code, not toggled separately.
    c.state = shape_code_switch_state(code);
    fill_settings_panel(Surface::Board, hit);
    if (code >= 29 && code <= 32) reconnect_hand_part(hit);
    redraw_hand_board();
    // The toggle is a change of its own: one undo takes back just this.
    push_hand_undo_snapshot();
}
