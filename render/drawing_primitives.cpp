#include "render/drawing_primitives.h"

#include <climits>
#include <cmath>

#include "platform/canvas_widget.h"
#include "platform/controls.h"
#include "platform/text.h"

namespace {
// Rounds symmetrically: 2.5 gives 3 and -2.5 gives -3, so an arrow mirrored about an axis lands on
// mirrored pixels.
int round_half_away(double v) { return static_cast<int>(v < 0 ? std::ceil(v - 0.5) : std::floor(v + 0.5)); }
}  // namespace

ImageCanvas& experiment_back_canvas() {
    if (auto* w = control<CanvasWidget>(ctl::后台画板)) return w->canvas();
    // Built on first use and returned again on every later call while the widget is missing.
    static ImageCanvas fallback(1400, 900);
    return fallback;
}

void show_back_canvas() {
    auto* front = control<CanvasWidget>(ctl::显示画板);
    if (!front) return;
    // The copy comes before update() so that the repaint shows the new content.
    front->canvas().copy_from(experiment_back_canvas());
    front->update();
}

void draw_wire_polyline(const std::vector<Point>& points, int pen_width, int colour) {
    draw_wire_polyline(experiment_back_canvas(), points, pen_width, colour);
}

void draw_wire_polyline(Canvas& canvas, const std::vector<Point>& points, int pen_width, int colour) {
    // The pen is set even when there are too few points, so the canvas keeps this pen afterwards.
    canvas.set_pen(pen_width, colour);
    if (points.size() < 2) return;
    canvas.polyline(points);
}

void draw_arrow(Canvas& canvas, int arrow_type, int colour, int blade_length, int shaft_width, int x, int y,
                int dx, int dy) {
    double length = std::hypot(dx, dy);
    // Guards the division below: an arrow shorter than one pixel draws nothing.
    if (length < 1) return;
    double ux = dx / length, uy = dy / length;  // along the arrow
    double nx = -uy, ny = ux;                   // across it
    // The head is at least 4 pixels long and never longer than the arrow. For example, dx 30, dy
    // 40 gives length 50 and unit (0.6, 0.8); a blade of 10 puts the base of the head at (ex - 6,
    // ey - 8).
    double blade = std::min<double>(std::max(blade_length, 4), length);
    double ex = x + dx, ey = y + dy;
    double bx = ex - ux * blade, by = ey - uy * blade;  // where the head meets the shaft
    auto pt = [](double px, double py) { return Point{round_half_away(px), round_half_away(py)}; };
    if (arrow_type == 1) {
        // Type 1 widths: the half-shaft is at least 1, and the half-head is at least 3 wider than
        // that, or else 0.55 of the blade. For example, shaft 2 and blade 20 give max(5, 11) = 11.
        double half_shaft = std::max(1, shaft_width);
        double half_head = std::max(half_shaft + 3, blade * 0.55);
        // Eight points that trace the outline; the last repeats the first, so the polyline closes.
        std::vector<Point> outline = {
            pt(x + nx * half_shaft, y + ny * half_shaft),   pt(bx + nx * half_shaft, by + ny * half_shaft),
            pt(bx + nx * half_head, by + ny * half_head),   pt(ex, ey),
            pt(bx - nx * half_head, by - ny * half_head),   pt(bx - nx * half_shaft, by - ny * half_shaft),
            pt(x - nx * half_shaft, y - ny * half_shaft),   pt(x + nx * half_shaft, y + ny * half_shaft)};
        canvas.set_pen(2, colour);
        canvas.set_fill(-1);
        canvas.polyline(outline);
        return;
    }
    canvas.set_pen(std::max(1, shaft_width), colour);
    // Stop the shaft inside the head so its round cap does not poke through the tip.
    canvas.line(x, y, round_half_away(bx + ux * 2), round_half_away(by + uy * 2));
    // The filled head's base is 0.8 of the blade wide, so a blade of 10 gives a triangle 8 pixels
    // across.
    double half_head = blade * 0.4;
    canvas.set_pen(1, colour);
    canvas.set_fill(colour);
    canvas.polygon({pt(ex, ey), pt(bx + nx * half_head, by + ny * half_head), pt(bx - nx * half_head, by - ny * half_head)});
    // Restores fill -1 so that later shapes on this canvas are not filled in the arrow's colour.
    canvas.set_fill(-1);
}

int split_at_first_digit(const std::string& text, std::string& left, std::string& right, int& position) {
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] >= '0' && text[i] <= '9') {
            left = text.substr(0, i);
            right = text.substr(i);
            // The position counts the left part in code-page-936 bytes rather than string bytes,
            // because the subscript's offset is measured in that unit. For example, "R12" gives
            // left "R" and position 2.
            position = gbk_byte_length(left) + 1;
            return 1;
        }
    }
    return 0;
}

void draw_label_with_subscript(Canvas& canvas, const std::string& text, int single_byte, int x, int y, int large) {
    struct Style {
        int main_size, main_bold, sub_size;
        double step;
        int sub_dx, sub_dy;
    };
    // Example: the small single-byte label "R1" has p = 2, so its subscript sits at (x + 10 + 2, y
    // + 5). A small label whose left part is 4 bytes has p = 5, so its subscript sits at (x +
    // round(7.7 · 4) + 2, y + 3) = (x + 33, y + 3).
    const Style style = large == 0 ? (single_byte == 1 ? Style{14, 1, 10, 10, 2, 5} : Style{11, 0, 10, 7.7, 2, 3})
                                   : (single_byte == 1 ? Style{24, 1, 18, 16, 2, 6} : Style{19, 1, 18, 12.5, 1, 1});
    Font font = canvas.current_font();  // the caller's face and styles stay
    std::string left, right;
    int p = 0;
    font.size = style.main_size;
    font.bold = style.main_bold;
    canvas.set_font(font);
    // A label with no digit is drawn whole in the main style.
    if (!split_at_first_digit(text, left, right, p)) {
        canvas.text(x, y, text);
        return;
    }
    if (!left.empty()) canvas.text(x, y, left);
    font.size = style.sub_size;
    // The subscript is never bold, whatever the main style is.
    font.bold = 0;
    canvas.set_font(font);
    canvas.text(x + round_half_away(style.step * (p - 1)) + style.sub_dx, y + style.sub_dy, right);
}

void draw_note_lines(Canvas& canvas, const Annotation& note, int x, int y) {
    canvas.set_font(note.font);
    canvas.set_text_colour(note.colour);
    size_t start = 0;
    // A line height read from a file may be a million pixels: the lines step in a wider type,
    // and stop where they leave the coordinates a canvas takes.
    long long line_y = y;
    // Start may equal the text size after a trailing CR LF; the empty piece found there is then
    // dropped below. For example, "a\r\nb\r\n" draws two lines, and "" draws none.
    while (start <= note.text.size() && line_y >= INT_MIN && line_y <= INT_MAX) {
        const size_t end = note.text.find("\r\n", start);
        const std::string line = note.text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // Empty lines in the middle, as in "a\r\n\r\nb", are still drawn and still advance line_y.
        if (end == std::string::npos && line.empty()) break;  // an empty last piece is dropped
        canvas.text(x, static_cast<int>(line_y), line);
        line_y += note.line_height;
        if (end == std::string::npos) break;
        start = end + 2;
    }
}

void draw_notes(Canvas& canvas, const std::vector<Annotation>& notes, int dx, int dy, int skip) {
    // Indices are compared 1-based, so skip 0 never matches and every note is drawn.
    for (size_t i = 0; i < notes.size(); ++i)
        if (static_cast<int>(i) + 1 != skip) draw_note_lines(canvas, notes[i], notes[i].x + dx, notes[i].y + dy);
}

void draw_arrows(Canvas& canvas, const std::vector<Arrow>& arrows, int dx, int dy, int skip) {
    for (size_t i = 0; i < arrows.size(); ++i) {
        if (static_cast<int>(i) + 1 == skip) continue;
        const Arrow& a = arrows[i];
        draw_arrow(canvas, a.arrow_type, a.colour, a.blade_length, a.shaft_width, a.x + dx, a.y + dy, a.dx, a.dy);
    }
}
