#pragma once
// The diagram's line, dot and orientation primitives, and the pixel conversions every drawing
// routine shares. Lines and dots use the pen of the moment (templates set it).
#include <string>

#include "diagram/templates/diagram_ops.h"

// A double handed to the canvas: truncated toward zero (held to ±1e9; not-a-number gives 0).
// A value within 1e-7 of the next whole pixel away from zero counts as that pixel.
int to_pixel(double v);
// Largest integer not above v, a fraction above 1 − 1e-7 counting as a whole unit.
int floor_pixel(double v);

void draw_diagram_horizontal_line(DiagramOps& out, int x1, int x2, int y);
void draw_diagram_vertical_line(DiagramOps& out, int x, int y1, int y2);
// Any line: the driver's own wires between the elements it places.
void draw_diagram_line(DiagramOps& out, int x1, int y1, int x2, int y2);
// A zero-length line; with pen width 5 a junction dot centred on (x, y).
void draw_diagram_dot(DiagramOps& out, int x, int y);
// "右" for "左", "左" for "右", the empty text for anything else.
std::string flip_orientation(const std::string& orientation);

// A one-pixel line leaves out its end pixel, so where two black wires end at the same point
// neither draws it and the corner shows a notch: the first of them is lengthened by a pixel.
void close_shared_line_ends(DiagramOps& ops);

void set_diagram_pen_width(DiagramOps& out, int width);
void set_diagram_pen_colour(DiagramOps& out, int colour);
void set_diagram_text_colour(DiagramOps& out, int colour);
void draw_diagram_ellipse(DiagramOps& out, int left, int top, int right, int bottom);
void draw_diagram_text(DiagramOps& out, int x, int y, const std::string& text);

// Dots come in groups: pen width 5 before the first dot of a group, 0 after its last one.
class DotGroup {
public:
    explicit DotGroup(DiagramOps& out) : out_(out) {}
    ~DotGroup() { close(); }
    void dot(int x, int y);
    void close();
private:
    DiagramOps& out_;
    bool open_ = false;
};
