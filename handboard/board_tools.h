#pragma once
// The board's tools, colour, note entry, arrow settings, symbol transforms and undo.
#include <string>

// Adapts the window (tab, pointer, strip pointer, hint) to the tool already set in board().
void switch_hand_tool(const std::string& tool);
void select_hand_pointer_tool();
// Turns the typed note into a note of the drawing; nothing when the note box is hidden.
void commit_hand_note_edit();
void pick_hand_colour_from_strip(int x, int y);

void step_hand_arrow_type(int step);
void step_hand_arrow_blade(int step);
void step_hand_arrow_shaft(int step);
void draw_hand_arrow_sample(bool clear);

// Turns or flips the selected symbol by one of the four tables.
enum class HandTransform { Clockwise, Anticlockwise, LeftRight, UpDown };
void transform_selected_hand_symbol(HandTransform which);
// Whether the board can hand out n more wire ids (model/kinds.h: the bound); otherwise says why,
// `cutting` when the ids were for the wires a symbol would cut.
bool hand_wire_ids_left(int n, bool cutting);

void push_hand_undo_snapshot();
// "后退": back to the snapshot below the top one, or an empty board.
void undo_hand_board();
// Marks the drawing as saved (false) or changed since (true); the window title shows it.
void set_hand_board_modified(bool modified);

// Empties the hand drawing's lists and its counters, and selects nothing.
void clear_hand_drawing();
// Empties the drawing, the counters and the pointer state and redraws; the undo stack, tool,
// settings and colour stay.
void reset_hand_board();
