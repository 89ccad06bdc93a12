/*
 * Turns a left or right press on the hand-drawn board canvas into an edit, choosing the action
 * from the current tool name. An empty tool selects and grabs, the named tools draw wires, delete,
 * paint, open the note box or start an arrow, and any other name places a symbol of that kind. A
 * wire is built over several presses in board().wire_being_drawn, and wire_in_progress tells
 * whether a press starts or ends it; a right press or lost focus closes it through
 * finish_hand_wire. Edits that change the board end with a redraw and an undo snapshot, and items
 * are addressed by 1-based index with 0 meaning no hit.
 */
#include <QPlainTextEdit>

#include "handboard/board_controls.h"
#include "handboard/board_grid.h"
#include "handboard/board_handlers.h"
#include "handboard/board_redraw.h"
#include "handboard/board_state.h"
#include "handboard/board_tools.h"
#include "handboard/connectivity.h"
#include "editor/new_component.h"
#include "model/kinds.h"
#include "model/model_state.h"
#include "model/names/one_based.h"
#include "panel/settings_panel.h"
#include "platform/dialogs.h"

namespace {

// Stores the 1-based selection and fills the settings panel for it; the caller must pass a valid
// index.
void select_symbol(int index) {
    model().hand_selected = index;
    fill_settings_panel(Surface::Board, index);
}

void place_symbol(int x, int y) {
    ModelState& m = model();
    BoardState& b = board();
    show_board_settings_page(0);
    // A press on an existing symbol selects it instead of placing a new one on top, and returns to
    // the pointer tool.
    if (const int hit = hit_test_hand_symbol(x, y, 0)) {
        fill_settings_panel(Surface::Board, hit);
        select_hand_pointer_tool();
        return;
    }
    Point snapped;
    // A press outside the grid places nothing.
    if (!snap_to_hand_grid(x, y, snapped)) return;
    const Point cell = symbol_cell_for_point(snapped);
    // The kinds table numbers the board's symbols as the file reader counts them back.
    const KindInfo* kind = find_kind(b.current_tool);
    // A tool with no board kind, or whose counter slot falls outside hand_type_counters, is
    // ignored without a message.
    if (!kind || (kind->placed_on & kOnBoard) == 0 || kind->counter_slot < 0 ||
        kind->counter_slot >= static_cast<int>(m.hand_type_counters.size()))
        return;
    int& counter = m.hand_type_counters[static_cast<size_t>(kind->counter_slot)];
    // A one-only kind is on the board while its counter is not 0: deleting the symbol sets it to 0.
    if ((kind->one_only & kOnBoard) && counter != 0) {
        show_message(QStringLiteral("手绘电路图目前只支持一个%1。").arg(QString::fromUtf8(kind->id_word)),
                     QStringLiteral("提示："), MsgIcon::Information);
        select_hand_pointer_tool();
        return;
    }
    // The search for a free number starts from the kind's counter, and the counter is written back
    // only after every check has passed, so a refused placement leaves it unchanged.
    int number = counter;
    if (!take_free_identifier_number(*kind, m.hand_components, number)) {
        show_message(QString::fromStdString(numbers_used_up_message(kind->id_word)), QStringLiteral("提示："),
                     MsgIcon::Information);
        select_hand_pointer_tool();
        return;
    }
    // Joined where it stands, the symbol may cut wires, each cut taking a wire id.
    if (!hand_wire_ids_left(hand_wire_cuts_at(cell), true)) return;
    counter = number;
    Component c;
    init_component_record(b.current_tool, m.hand_components, Surface::Board, counter, cell.x, cell.y, c);
    m.hand_components.push_back(c);
    // Appending and then taking the size gives the new symbol's 1-based index: a third symbol gets
    // 3.
    m.hand_selected = static_cast<int>(m.hand_components.size());
    // The symbol is joined to the wires before the redraw and the snapshot, so both show it
    // connected.
    reconnect_hand_part(m.hand_selected);
    fill_settings_panel(Surface::Board, m.hand_selected);
    redraw_hand_board();
    push_hand_undo_snapshot();
}

// Each press adds one corner to the draft wire; the tool does nothing until the board holds at
// least one symbol.
void press_with_wire_tool(int x, int y) {
    ModelState& m = model();
    BoardState& b = board();
    show_board_settings_page(0);
    if (m.hand_components.empty()) return;
    Point p;
    if (!snap_to_hand_grid(x, y, p)) return;
    Wire& draft = b.wire_being_drawn;
    // Keeps each segment straight by keeping the axis with the larger move: from last point (4,4)
    // a press at (9,6) has |5| >= |2|, so y becomes 4 and the corner is (9,4).
    if (!draft.points.empty() && p.x != b.wire_last_point.x && p.y != b.wire_last_point.y) {
        if (std::abs(p.x - b.wire_last_point.x) >= std::abs(p.y - b.wire_last_point.y)) p.y = b.wire_last_point.y;
        else p.x = b.wire_last_point.x;
    }
    // Pressing the last corner again while drawing adds nothing.
    if (b.wire_in_progress == 1 && p == b.wire_last_point) return;
    int k = 0, on_vertex = 0;
    const int w = find_hand_wire_at_point(p, k, on_vertex);
    const std::string t = w == 0 ? hand_terminal_at_point(p) : std::string();
    // A first press on no wire and no terminal selects a symbol under it instead of starting a
    // wire.
    if (b.wire_in_progress == 0 && w == 0 && t.empty()) {
        if (const int hit = hit_test_hand_symbol(x, y, 0)) {
            m.hand_selected = hit;
            select_hand_pointer_tool();
            fill_settings_panel(Surface::Board, hit);
            return;
        }
    }
    // A wire can start only on a wire or a terminal; any other first press changes nothing but
    // wire_last_point.
    if (b.wire_in_progress == 0) {
        if (w != 0 || !t.empty()) {
            // The wire's own id, one for a wire it cuts where it starts and one for where it may end.
            if (!hand_wire_ids_left(2 + (w != 0 && cuts_hand_wire(w, k, on_vertex) ? 1 : 0), false)) {
                select_hand_pointer_tool();
                return;
            }
            b.wire_in_progress = 1;
            draft.points.clear();
            // take_running_number advances the board's wire counter, and its new value becomes the
            // draft's id.
            take_running_number(m.hand_wire_counter);
            draft.wire_id = m.hand_wire_counter;
            draft.colour = b.current_colour;
            draft.points.push_back(p);
            // The draft's id goes in the starting slot here and in the ending slot when the wire
            // closes, with 0 in the other slot.
            if (w != 0) split_hand_wire_at_point(draft.wire_id, 0, "", w, p, k, on_vertex);
            else add_to_node_at_point(m.hand_junctions, p, draft.wire_id, 0, 0, 0, t, "");
        }
    } else {
        draft.points.push_back(p);
        // Reaching a wire or a terminal ends the wire, stores it and takes an undo snapshot; any
        // other press leaves it open for more corners.
        if (w != 0 || !t.empty()) {
            b.wire_in_progress = 0;
            if (w != 0) split_hand_wire_at_point(0, draft.wire_id, "", w, p, k, on_vertex);
            else add_to_node_at_point(m.hand_junctions, p, 0, 0, draft.wire_id, 0, t, "");
            m.hand_wires.push_back(draft);
            draft.points.clear();
            push_hand_undo_snapshot();
        }
    }
    b.wire_last_point = p;
    redraw_hand_board();
}

// Removes only the first hit, in the order arrow, note, wire, symbol, and returns false when
// nothing lies under the pointer.
bool delete_under_pointer(int x, int y) {
    ModelState& m = model();
    if (const int a = hit_test_hand_arrow(x, y)) {
        erase_at1(m.hand_arrows, a);
        return true;
    }
    if (const int n = hit_test_hand_note(x, y)) {
        erase_at1(m.hand_annotations, n);
        return true;
    }
    Point p;
    int k = 0, on_vertex = 0;
    if (snap_to_hand_grid(x, y, p))
        if (const int w = find_hand_wire_at_point(p, k, on_vertex)) {
            const int id = at1(m.hand_wires, w).wire_id;
            // The junction table is updated for the wire's id before the wire record is erased.
            replace_in_node_table(m.hand_junctions, id, 0, id, 0, "", "");
            erase_at1(m.hand_wires, w);
            return true;
        }
    const int s = hit_test_hand_symbol(x, y, 0);
    if (s == 0) return false;
    // The selected symbol's name is saved because erasing a symbol shifts the 1-based indices
    // after it; the selection is found again by that name.
    const std::string selected_name = m.hand_selected > 0 ? at1(m.hand_components, m.hand_selected).id_name : "";
    detach_hand_part_terminals(s);
    // The kind is read here, before the erase below removes the record.
    if (at1(m.hand_components, s).kind == "电源") m.hand_type_counters[0] = 0;
    const bool was_selected = s == m.hand_selected;
    erase_at1(m.hand_components, s);
    // When the deleted symbol was the selected one, the selection clears and the name and class
    // boxes are emptied.
    if (was_selected) {
        m.hand_selected = 0;
        set_board_text(ctl::board::名称编辑框, "");
        set_board_text(ctl::board::类别编辑框, "");
    } else {
        m.hand_selected = find_hand_symbol_by_name(selected_name);
    }
    return true;
}

// delete_hit records whether this press removed anything; a board left empty clears the undo stack
// instead of taking a snapshot.
void press_with_delete_tool(int x, int y) {
    BoardState& b = board();
    b.delete_hit = 0;
    show_board_settings_page(0);
    if (!delete_under_pointer(x, y)) return;
    b.delete_hit = 1;
    redraw_hand_board();
    if (is_hand_board_empty()) model().hand_undo_stack.clear();
    else push_hand_undo_snapshot();
}

// Recolours the first arrow, else note, else wire under the pointer with the current colour;
// symbols are never painted.
void press_with_paint_tool(int x, int y) {
    ModelState& m = model();
    const int colour = board().current_colour;
    show_board_settings_page(0);
    int* target = nullptr;
    if (const int a = hit_test_hand_arrow(x, y)) target = &at1(m.hand_arrows, a).colour;
    else if (const int n = hit_test_hand_note(x, y)) target = &at1(m.hand_annotations, n).colour;
    else {
        Point p;
        int k = 0, on_vertex = 0;
        if (snap_to_hand_grid(x, y, p))
            if (const int w = find_hand_wire_at_point(p, k, on_vertex)) target = &at1(m.hand_wires, w).colour;
    }
    if (!target) return;
    *target = colour;
    redraw_hand_board();
    push_hand_undo_snapshot();
}

// Opens the note box at the press point, one padding wide and a line plus 8 pixels tall, in the
// current colour; the typed text is committed by a later press or right press.
void press_with_note_tool(int x, int y) {
    BoardState& b = board();
    b.note_typing = 1;
    b.note_box_width = b.note_padding;
    b.note_box_height = b.note_line_height + 8;
    show_board_settings_page(1);
    auto* box = board_control<QPlainTextEdit>(ctl::board::手绘注释编辑框);
    if (!box) return;
    box->clear();
    // The box top sits half a line above the press, so its first line is centred on the pressed
    // point.
    box->setGeometry(x, static_cast<int>(y - b.note_line_height / 2.0), b.note_box_width, b.note_box_height);
    QPalette pal = box->palette();
    pal.setColor(QPalette::Text, colour_from_bgr(b.current_colour));
    box->setPalette(pal);
    box->show();
    box->setFocus();
    const QRect caret = box->cursorRect();
    b.caret_point = {caret.left(), caret.top()};
}

// Grabs the first arrow, note or symbol under the pointer and stores its pixel origin; notes and
// arrows keep grid-relative positions, hence the added grid_left and grid_top, while symbols
// convert from cells. A press on nothing stores an empty grab.
void press_with_select_tool(int x, int y) {
    ModelState& m = model();
    show_board_settings_page(0);
    gesture::Grabbed g;
    if ((g.arrow = hit_test_hand_arrow(x, y)) != 0) {
        g.origin_x = board().grid_left + at1(m.hand_arrows, g.arrow).x;
        g.origin_y = board().grid_top + at1(m.hand_arrows, g.arrow).y;
    } else if ((g.note = hit_test_hand_note(x, y)) != 0) {
        g.origin_x = board().grid_left + at1(m.hand_annotations, g.note).x;
        g.origin_y = board().grid_top + at1(m.hand_annotations, g.note).y;
    } else if ((g.symbol = hit_test_hand_symbol(x, y, 0)) != 0) {
        const Component& c = at1(m.hand_components, g.symbol);
        g.origin_x = grid_px(c.x);
        g.origin_y = grid_py(c.y);
        select_symbol(g.symbol);
    }
    board().gesture = g;
}

}  // namespace

// Any open note is committed first, so every press ends note typing; press_x and press_y stay for
// later gesture code, such as the start of a drawn arrow.
void handle_hand_canvas_left_press(int x, int y) {
    BoardState& b = board();
    b.note_typing = 0;
    commit_hand_note_edit();
    b.press_x = x;
    b.press_y = y;
    const std::string& tool = b.current_tool;
    if (tool.empty()) press_with_select_tool(x, y);
    else if (tool == "导线") press_with_wire_tool(x, y);
    else if (tool == "删除元件及导线") press_with_delete_tool(x, y);
    else if (tool == "染色") press_with_paint_tool(x, y);
    else if (tool == "注释") press_with_note_tool(x, y);
    else if (tool == "箭头") {
        // The arrow tool only records the press here; the arrow itself is drawn from the press
        // point to the dragged end.
        show_board_settings_page(2);
        b.gesture = gesture::ArrowPressed{};
    } else place_symbol(x, y);
}

// With the wire tool, a right press closes an open wire or otherwise returns to the pointer; with
// the note tool it commits typing; any other named tool returns to the pointer.
void handle_hand_canvas_right_press() {
    BoardState& b = board();
    if (b.current_tool == "导线") {
        if (b.wire_in_progress == 1) finish_hand_wire();
        else select_hand_pointer_tool();
    } else if (b.current_tool == "注释" && b.note_typing == 1) {
        b.note_typing = 0;
        commit_hand_note_edit();
    } else if (!b.current_tool.empty()) {
        select_hand_pointer_tool();
    }
}

void handle_hand_canvas_lost_focus() {
    if (board().current_tool == "导线" && board().wire_in_progress == 1) finish_hand_wire();
}

// A draft with fewer than two points is dropped and its id rewritten out of the junction table,
// though the wire counter stays advanced; a longer draft is kept and ends at its last corner.
void finish_hand_wire() {
    ModelState& m = model();
    BoardState& b = board();
    b.gesture = gesture::None{};
    b.wire_in_progress = 0;
    Wire& draft = b.wire_being_drawn;
    if (draft.points.size() < 2) {
        replace_in_node_table(m.hand_junctions, draft.wire_id, 0, 0, 0, "", "");
    } else {
        m.hand_wires.push_back(draft);
        push_hand_undo_snapshot();
    }
    draft.points.clear();
    redraw_hand_board();
}
