#pragma once
// State of the hand-drawing board that only the board reads and writes: grid geometry, the
// tool, colour and settings, the wire being drawn and the gesture of the select and arrow
// tools. The drawing itself (symbols, wires, junctions, notes, arrows, counters, undo) lives in
// model(); this is the window's working state.
#include <string>
#include <variant>

#include "model/records.h"

// The select or arrow tool's gesture from a press to its release, one value at a time.
namespace gesture {
struct None {};
// Arrow tool pressed, pointer not yet 2 px away.
struct ArrowPressed {};
// Arrow being drawn from the press point to end.
struct ArrowDrawing {
    int end_x = 0, end_y = 0;
};
// Select tool pressed: what the press grabbed (1-based, 0 none) and its pixel corner then.
struct Grabbed {
    int arrow = 0, note = 0, symbol = 0;
    int origin_x = 0, origin_y = 0;
};
// A grabbed arrow, note or symbol being dragged; drag_x/y is where it is shown now.
struct ArrowMove {
    int index = 0, origin_x = 0, origin_y = 0, drag_x = 0, drag_y = 0;
};
struct NoteDrag {
    int index = 0, origin_x = 0, origin_y = 0, drag_x = 0, drag_y = 0;
};
struct SymbolDrag {
    int index = 0, origin_x = 0, origin_y = 0, drag_x = 0, drag_y = 0;
};
// A select drag that grabbed nothing moves the whole drawing by the pointer's displacement.
struct Pan {
    int dx = 0, dy = 0;
};
}  // namespace gesture

using BoardGesture = std::variant<gesture::None, gesture::ArrowPressed, gesture::ArrowDrawing, gesture::Grabbed,
                                  gesture::ArrowMove, gesture::NoteDrag, gesture::SymbolDrag, gesture::Pan>;

struct BoardState {
    // Grid (recomputed by every redraw).
    int grid_margin = 20;
    int row_step = 30;
    int col_step = 30;
    int grid_rows = 0;
    int grid_cols = 0;
    int grid_top = 0;
    int grid_left = 0;
    int grid_shown = 1;

    // Tool and colour.
    std::string current_tool = "电源";
    int current_colour = 0;

    // Display settings (keys XSDBDJ, XSZFJ, XSSHM, XSPBS) and arrow settings (SHJLX, SHJRC, SHJBC).
    int names_in_circle = 1;
    int show_polarity = 1;
    int show_names = 1;
    int show_slider_mark = 0;
    int arrow_type = 0;
    int arrow_blade = 15;
    int arrow_shaft = 3;

    // Press point of the last press, and the gesture it began.
    int press_x = 0, press_y = 0;
    BoardGesture gesture;

    // Wire drawn press by press.
    int wire_in_progress = 0;
    Wire wire_being_drawn;
    Point wire_last_point;

    int delete_hit = 0;

    // Note entry.
    int note_typing = 0;
    int note_box_width = 0, note_box_height = 0;
    int note_padding = 0, note_line_height = 0;
    Point caret_point;
    Font note_font;

    // Component box paging.
    int box_offset = 0;

    int window_not_minimised = 1;
    // The drawing differs from the one last opened or saved.
    bool modified = false;
};

BoardState& board();
// Back to the state of a newly opened window (tests; every opening of the window).
void reset_board_state();
