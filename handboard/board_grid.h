#pragma once
// The board's grid of 30-pixel cells and what lies under a pointer.
#include "model/records.h"

// Recomputes rows, columns and the grid origin for a canvas of that size (even counts, centred).
void compute_hand_grid(int canvas_width, int canvas_height);
// Pixel of grid column c and row r, without the pan offset.
int grid_px(int c);
int grid_py(int r);
// The grid point within 15 px of the pointer; false (and p untouched) when there is none.
bool snap_to_hand_grid(int x, int y, Point& p);
// The cell of a symbol centred on a grid point, kept inside the grid (columns and rows
// 0 .. count − 2), so that every terminal lies on a grid point.
Point symbol_cell_for_point(Point centre);
// 1-based indices under the pointer, 0 none.
int hit_test_hand_symbol(int x, int y, int skip_index);
int hit_test_hand_note(int x, int y);
int hit_test_hand_arrow(int x, int y);
int find_hand_symbol_by_name(const std::string& id_name);
int is_hand_board_empty();
