#pragma once
// Mouse handlers of the experiment canvas "显示画板". A gesture is split over press, moves and
// release: the press records where it was and what it grabbed, every move recomputes the
// dragged thing from the press point and the copies taken at the press, the release ends it.

void handle_canvas_left_press(int x, int y);
void handle_canvas_mouse_move(int x, int y, int key_state);
void handle_canvas_wheel(int notches, int key_state);
void handle_canvas_left_release(int x, int y, int key_state);
void handle_canvas_double_click(int x, int y);
void handle_canvas_right_press();
void handle_canvas_right_release(int x, int y);
void handle_note_box_right_press();

// Stores the arrow drawn from the last press point to (end_x, end_y) and pushes undo.
void add_arrow(int end_x, int end_y);

// Parts of the left press kept in files of their own.
void press_with_wire_tool(int x, int y);
void put_down_held_probe(int x, int y);
