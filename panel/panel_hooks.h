#pragma once
// Routines of the editor and the hand-drawing board that the panel calls. Those folders sit
// beside the panel and link it, so they hand their routines in here at start-up; until they do,
// each hook does the least harmful thing (mostly nothing).
#include <functional>
#include <string>

struct PanelHooks {
    // Drops a wire being drawn or a drag on the experiment area.
    std::function<void()> cancel_pending_canvas_operation;
    // The wire tool, chosen by the colour bar beside the component box.
    std::function<void()> select_wire_tool;
    // Clears the note-typing flag of the experiment area.
    std::function<void()> stop_annotation_typing;
    // The paint tool chosen by a colour pick: brush cursor, tool radios and box buttons unchecked.
    std::function<void()> select_paint_tool;
    std::function<void()> refresh_component_box_buttons;
    std::function<void()> uncheck_component_box_buttons;
    // Number of component-box buttons shown (the clones of "实物父按钮").
    std::function<int()> component_box_button_count;
    // The frame's switch between the small and the large panel.
    std::function<void()> toggle_panel_size;
    // Moves the wires fixed to a terminal dx pixels sideways (lifting multimeter probes first).
    std::function<void(const std::string& terminal, int dx)> move_terminal_wires;
    // Dial windows: redraw window 1 or 2 for its meter name; close it (its name emptied, not open).
    std::function<void(int window)> update_dial_window;
    std::function<void(int window)> close_dial_window;
    // Resistance-box window: opened (not modally) or, when open, redrawn and raised; then given
    // the caption and placed at the bottom right of the experiment canvas.
    std::function<void(const std::string& caption)> show_resistance_box_window;
};

PanelHooks& panel_hooks();
// Back to the stand-ins (tests).
void reset_panel_hooks();

// What the panel needs of the hand-drawing board, which sits above it: the board installs
// these when its window opens; without a board they do nothing.
struct BoardPanelHooks {
    // Shows a symbol in the board's panel: its category, name and description.
    std::function<void(const std::string& category, const std::string& name, const std::string& description)>
        show_symbol;
    // Shows a renamed symbol's new name.
    std::function<void(const std::string& name)> show_symbol_name;
    std::function<void()> push_hand_undo_snapshot;
    std::function<void()> redraw_hand_board;
    // Gives the board's canvas the focus (the rename dialog has closed).
    std::function<void()> focus_board_canvas;
};

BoardPanelHooks& board_panel_hooks();
void reset_board_panel_hooks();
