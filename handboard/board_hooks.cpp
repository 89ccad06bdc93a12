/*
 * Keeps one process-wide BoardHooks. Each hook starts doing nothing, and the two int hooks return
 * 0, meaning nothing was read or written. reset_board_hooks puts these back after the frame or a
 * test replaced them.
 */
#include "handboard/board_hooks.h"

namespace {

BoardHooks stand_ins() {
    BoardHooks h;
    h.open_hand_file = [] { return 0; };
    h.save_hand_file = [] { return 0; };
    h.save_board_picture = [] {};
    h.open_help_file = [] {};
    h.open_hand_diagram = [] {};
    h.show_main_window = [] {};
    h.focus_experiment_canvas = [] {};
    return h;
}

BoardHooks g_hooks = stand_ins();

}  // namespace

BoardHooks& board_hooks() { return g_hooks; }
void reset_board_hooks() { g_hooks = stand_ins(); }
