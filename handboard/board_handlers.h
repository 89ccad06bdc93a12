#pragma once
// Mouse handlers of the board's canvas "前绘画板". The press records where it was and what it
// grabbed (board().gesture), the moves show the drag from the press point, the release stores
// the result. A wire is drawn press by press and ended by a press on a wire or terminal, a
// right press or the canvas losing the focus.

void handle_hand_canvas_left_press(int x, int y);
void handle_hand_canvas_right_press();
void handle_hand_canvas_lost_focus();
void handle_hand_canvas_mouse_move(int x, int y);
void handle_hand_canvas_left_release(int x, int y);
void handle_hand_canvas_double_click(int x, int y);

// Ends the wire in progress where it is (a wire of fewer than two points is given up).
void finish_hand_wire();
// Appends the arrow from the press point to (x, y).
void add_hand_arrow(int x, int y);
