#include "panel/sample_arrow.h"

#include <cmath>

// Draws an arrow from (x, y) to (x+dx, y+dy) in one of two styles, building the head from the unit
// vector along the arrow and its perpendicular. A vector shorter than one pixel draws nothing.
void draw_sample_arrow(Canvas& canvas, int type, int colour, int blade, int shaft, int x, int y, int dx, int dy) {
    const double len = std::hypot(dx, dy);
    if (len < 1) return;
    const double ux = dx / len, uy = dy / len;  // along the arrow
    const double nx = -uy, ny = ux;             // across it
    // The head never exceeds the length. With dx 30, dy 40 and blade 10, len is 50 and the head's
    // base lies at (x+24, y+32).
    const double head = std::min<double>(blade, len);
    const double half_head = head / 2.0;
    const double bx = x + dx - ux * head, by = y + dy - uy * head;  // base of the head
    auto pt = [](double px, double py) { return Point{static_cast<int>(std::lround(px)), static_cast<int>(std::lround(py))}; };
    const Point tip = pt(x + dx, y + dy);
    const Point left = pt(bx + nx * half_head, by + ny * half_head);
    const Point right = pt(bx - nx * half_head, by - ny * half_head);
    if (type == 0) {
        canvas.set_pen(shaft, colour);
        canvas.line(x, y, static_cast<int>(bx), static_cast<int>(by));
        canvas.set_pen(1, colour);
        canvas.set_fill(colour);
        canvas.polygon({tip, left, right});
        canvas.set_fill(-1);
        return;
    }
    // Any type but 0 draws this outline, whose shaft edges lie one pixel beyond half the shaft
    // width on each side.
    const double hs = shaft / 2.0 + 1.0;
    canvas.set_pen(1, colour);
    canvas.set_fill(-1);
    canvas.polygon({pt(x + nx * hs, y + ny * hs), pt(bx + nx * hs, by + ny * hs), left, tip, right,
                    pt(bx - nx * hs, by - ny * hs), pt(x - nx * hs, y - ny * hs)});
}
