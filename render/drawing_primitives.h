#pragma once
// Drawing routines the experiment area, the hand-drawing board and the panels share.
#include <string>
#include <vector>

#include "model/records.h"
#include "platform/canvas.h"

// The hidden canvas of the experiment area ("后台画板"), or a 1400 × 900 stand-in when the
// main window does not exist (tests, benchmarks).
ImageCanvas& experiment_back_canvas();

// Sets the back canvas's pen and draws a line from each point to the next on it; fewer
// than two points draw nothing. Neither clears nor copies to the visible canvas.
void draw_wire_polyline(const std::vector<Point>& points, int pen_width, int colour);
// The same on a given canvas; a full redraw uses it so as to look the back canvas up once.
void draw_wire_polyline(Canvas& canvas, const std::vector<Point>& points, int pen_width, int colour);

// One arrow from (x, y) to (x + dx, y + dy): type 0 a line with a filled head, type 1 an
// outlined broad arrow.
void draw_arrow(Canvas& canvas, int arrow_type, int colour, int blade_length, int shaft_width, int x, int y,
                int dx, int dy);

// Splits before the first ASCII digit: left, right and the 1-based byte position of the
// digit in code page 936. Returns 0 and leaves the outputs alone when there is no digit.
int split_at_first_digit(const std::string& text, std::string& left, std::string& right, int& position);

// A component label with everything from the first digit on written as a subscript.
// Sets only the size and bold flag of the canvas font.
void draw_label_with_subscript(Canvas& canvas, const std::string& text, int single_byte, int x, int y, int large);

// A note's text in its font and colour, line k (from 0) at (x, y + line_height·k); the text
// is split at CR LF and an empty last piece is dropped. No frame or background.
void draw_note_lines(Canvas& canvas, const Annotation& note, int x, int y);
// Every note and every arrow of a drawing's lists, shifted by (dx, dy); the one at 1-based index
// `skip` (0: none) is left out, as a note or arrow being dragged is drawn by its gesture.
void draw_notes(Canvas& canvas, const std::vector<Annotation>& notes, int dx = 0, int dy = 0, int skip = 0);
void draw_arrows(Canvas& canvas, const std::vector<Arrow>& arrows, int dx = 0, int dy = 0, int skip = 0);
// Copies the back canvas to "显示画板" and asks it to repaint (when the window exists).
void show_back_canvas();
