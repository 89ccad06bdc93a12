#pragma once
// The board window "电路图手绘板": opening, layout on resize, the component box and its
// paging, closing. Menus, toolbar and settings are in board_menus.h, the side pages in
// board_pages.h.

// Opens the window (or brings the open one to the front). A drawing already in the lists
// (a "*.aip" read at start-up) stays.
void open_hand_board_window();
// Asks about unsaved changes, then closes the window; false when the user cancelled.
bool close_hand_board_window();
// The window has gone: the undo stack, the drawing, counters and box paging are emptied.
void run_hand_board_closing_steps();

void handle_hand_window_resized();
void layout_hand_component_box();
void refresh_hand_box_buttons();
void page_hand_component_box();

// Before a drawing is replaced or dropped: saves, discards or cancels as the user answers
// "保存 / 不保存 / 取消" when the drawing has unsaved changes. True to go on.
bool confirm_discard_hand_drawing();

// Routes the panel's board calls (rename: push undo, redraw) to the board.
void install_board_panel_hooks();
