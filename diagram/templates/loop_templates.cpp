// The templates whose item count depends on the member count: the supply group, series,
// parallel, hanging branches and the double-throw switch banks.
#include "diagram/templates/loop_templates.h"

#include "diagram/graph/net_routines.h"
#include "model/names/terminal_name.h"
#include "diagram/templates/draw_primitives.h"
#include "model/names/utf8_chars.h"

namespace mk = terminal_mark;

namespace {

// Places up to three members side by side, each one unit (sx) wide and full height; an empty
// member leaves no gap. power_direction 0 places 1, 2, 3. power_direction 1 places 3, 2, 1 with
// each member turned end for end. Any other value draws nothing.
void supply_group(const TemplateCall& c) {
    double a = 0.0;
    auto one = [&](int k, bool opposite) {
        std::string m = c.member(k);
        if (m.empty()) return;
        draw_member(c, opposite ? opposite_terminal_end(m) : m, c.x + a, c.y, c.sx, c.H, 0, {});
        a = a + c.sx;
    };
    if (c.in.power_direction == 0)
        for (int k = 1; k <= 3; ++k) one(k, false);
    else if (c.in.power_direction == 1)
        for (int k = 3; k >= 1; --k) one(k, true);
}

void series(const TemplateCall& c) {
    int n = c.member_count();
    double a = 0.0;
    auto one = [&](int k, bool opposite) {
        double w = c.sx * c.member_width(k);
        std::string m = c.member(k);
        draw_member(c, opposite ? opposite_terminal_end(m) : m, c.x + a, c.y, w, c.H, 0, {});
        a = a + w;
    };
    // Widths add up in scaled units: sx = 2 with member widths 3 and 1 gives boxes at x and x + 6,
    // 6 and 2 wide. kUp runs left to right, and kDown runs right to left with each member turned.
    // Other marks draw nothing.
    if (c.mark == mk::kUp)
        for (int k = 1; k <= n; ++k) one(k, false);
    else if (c.mark == mk::kDown)
        for (int k = n; k >= 1; --k) one(k, true);
}

// Members stacked from the top; "|" keeps the width less both rails, "&" reaches the right edge.
void stacked(const TemplateCall& c, bool parallel) {
    int n = c.member_count();
    // With no members there are no rails to draw.
    if (n == 0) return;
    // Members are drawn for kUp, and for kDown only in a parallel group, where each is turned end
    // for end. The rails and stubs below are drawn for every mark.
    bool draw_members = c.mark == mk::kUp || (parallel && c.mark == mk::kDown);
    double a = 0.0;
    for (int k = 1; k <= n && draw_members; ++k) {
        double h = c.sy * c.member_height(k);
        std::string m = c.mark == mk::kDown ? opposite_terminal_end(c.member(k)) : c.member(k);
        // Members start a quarter unit in from the left, past the left rail. A parallel group
        // takes off half a unit to leave room for both rails, while a hanging group runs to the
        // right edge.
        draw_member(c, m, c.x + c.sx / 4, c.y + a, parallel ? c.W - c.sx / 2 : c.W - c.sx / 4, h, 0, {});
        a = a + h;
    }
    // The rails span from the centre of the first member to the centre of the last.
    double top = c.y + c.sy * c.member_height(1) / 2, bottom = c.y + c.H - c.sy * c.member_height(n) / 2;
    set_diagram_pen_width(c.out, 0);
    draw_diagram_horizontal_line(c.out, to_pixel(c.x), to_pixel(c.x + c.sx / 4), to_pixel(c.y + c.H / 2));
    if (parallel)
        draw_diagram_horizontal_line(c.out, to_pixel(c.x + c.W - c.sx / 4), to_pixel(c.x + c.W + 1), to_pixel(c.y + c.H / 2));
    draw_diagram_vertical_line(c.out, to_pixel(c.x + c.sx / 4), to_pixel(top), to_pixel(bottom));
    if (parallel) draw_diagram_vertical_line(c.out, to_pixel(c.x + c.W - c.sx / 4), to_pixel(top), to_pixel(bottom));
    // Junction dots go where the stubs meet the rails. The group closes when dots goes out of
    // scope.
    DotGroup dots(c.out);
    dots.dot(to_pixel(c.x + c.sx / 4), to_pixel(c.y + c.H / 2));
    if (parallel) dots.dot(to_pixel(c.x + c.W - c.sx / 4), to_pixel(c.y + c.H / 2));
}

// Orientation of each bank member: from its last mark and the bank's source orientation; where
// the source does not apply, the previous member's (the first member's: empty).
std::vector<std::string> bank_orientations(const TemplateCall& c) {
    const std::string& code = c.record.code;
    std::string o1 = c.stored_orientation(1);
    bool applies = false;
    std::string for_first, for_second;  // for a member ending in "○", in "●"
    if (code == "≡") {
        applies = true, for_first = c.orientation, for_second = flip_orientation(c.orientation);
    } else if (code == "\\") {
        applies = o1 == "左" && (c.mark == mk::kUp || c.mark == mk::kDown);
        for_first = c.mark == mk::kUp ? "左" : "右", for_second = flip_orientation(for_first);
    } else if (o1 == "左" || o1 == "右") {
        applies = true;
        bool reversed = code == "/" && c.mark == mk::kDown;
        for_first = reversed ? flip_orientation(o1) : o1, for_second = flip_orientation(for_first);
    }
    std::vector<std::string> out;
    std::string previous;
    for (int k = 1; k <= c.member_count(); ++k) {
        std::string mark = last_char(c.member(k));
        if (applies && mark == mk::kOuterFirst) previous = for_first;
        else if (applies && mark == mk::kOuterSecond) previous = for_second;
        out.push_back(previous);
    }
    return out;
}

// The loop shared by the bank shapes: member k in the unit box at (x + a + (k−1)sx, y + b + (k−1)sy),
// its third lead to the bus at bus_y, its ends to the rails at left_rail and right_rail.
struct BankLoop {
    // a and b are the offset of the first member's box. lead is its third-lead side: 0 for the
    // top, 1 for the bottom.
    double a, b;
    int lead;
    double bus_y, left_rail, right_rail;
};

void bank_members(const TemplateCall& c, const BankLoop& s, DotGroup& dots) {
    int n = c.member_count();
    std::vector<std::string> ok = bank_orientations(c);
    for (int k = 1; k <= n; ++k) {
        // Each member steps one unit right and one unit down: a = 10, b = 0, sx = 40, sy = 30 put
        // member 2 at (x + 50, y + 30).
        double X = c.x + s.a + (k - 1) * c.sx, Y = c.y + s.b + (k - 1) * c.sy;
        // Ends any open dot group, so pen width 5 is not in effect while the member and the wires
        // after it are drawn.
        dots.close();
        draw_member(c, c.member(k), X, Y, c.sx, c.sy, s.lead, ok[k - 1]);
        draw_diagram_vertical_line(c.out, to_pixel(X + c.sx / 2), to_pixel(s.lead == 1 ? Y + c.sy : Y), to_pixel(s.bus_y));
        draw_diagram_horizontal_line(c.out, to_pixel(X), to_pixel(s.left_rail), to_pixel(Y + c.sy / 2));
        draw_diagram_horizontal_line(c.out, to_pixel(X + c.sx), to_pixel(s.right_rail), to_pixel(Y + c.sy / 2));
        // Only inner members get dots. The first and last members sit at the ends of the bus and
        // rails, so a bank of two gets none.
        if (k > 1 && k < n) {
            dots.dot(to_pixel(X + c.sx / 2), to_pixel(s.bus_y));
            dots.dot(to_pixel(s.left_rail), to_pixel(Y + c.sy / 2));
            dots.dot(to_pixel(s.right_rail), to_pixel(Y + c.sy / 2));
        }
    }
}

void stubs(const TemplateCall& c, bool right) {
    set_diagram_pen_width(c.out, 0);
    draw_diagram_horizontal_line(c.out, to_pixel(c.x), to_pixel(c.x + c.sx / 4), to_pixel(c.y + c.H / 2));
    // The right stub is drawn from the right edge inward, and only when right is set.
    if (right) draw_diagram_horizontal_line(c.out, to_pixel(c.x + c.W), to_pixel(c.x + c.W - c.sx / 4), to_pixel(c.y + c.H / 2));
}

void vline(const TemplateCall& c, double x, double y1, double y2) {
    draw_diagram_vertical_line(c.out, to_pixel(x), to_pixel(y1), to_pixel(y2));
}
void hline(const TemplateCall& c, double x1, double x2, double y) {
    draw_diagram_horizontal_line(c.out, to_pixel(x1), to_pixel(x2), to_pixel(y));
}

// Middle lead upward (lead_down false) or downward; full_right false leaves out the right stub and dot.
void bank_shape_a(const TemplateCall& c, bool lead_down, bool full_right) {
    // n is a double, so every product with it is computed in floating point.
    double x = c.x, y = c.y, W = c.W, H = c.H, sx = c.sx, sy = c.sy, n = c.member_count();
    stubs(c, full_right);
    // The bus runs a quarter unit from the bottom when the middle lead goes down, and a quarter
    // unit from the top otherwise.
    double bus = lead_down ? y + H - sy / 4 : y + sy / 4;
    if (lead_down) {
        vline(c, x + W / 2, y + H, y + H - sy / 4);
        hline(c, x + 3 * sx / 4, x + W - 3 * sx / 4, y + H - sy / 4);
        // The rails start at the first member's centre line; b is 0 here, so that is y + sy/2.
        vline(c, x + sx / 4, y + sy / 2, y + H - 3 * sy / 4);
        vline(c, x + W - sx / 4, y + sy / 2, y + H - 3 * sy / 4);
    } else {
        vline(c, x + W / 2, y, y + sy / 4);
        hline(c, x + 3 * sx / 4, x + W - 3 * sx / 4, y + sy / 4);
        // With b = sy/4, the first centre line is at y + 3sy/4 and the last at y + n·sy − sy/4.
        vline(c, x + sx / 4, y + 3 * sy / 4, y + n * sy - sy / 4);
        vline(c, x + W - sx / 4, y + 3 * sy / 4, y + n * sy - sy / 4);
    }
    DotGroup dots(c.out);
    // Members sit a quarter unit from the left and are shifted down sy/4 only when the lead goes
    // up. Downward leads use side 1.
    bank_members(c, {sx / 4, lead_down ? 0.0 : sy / 4, lead_down ? 1 : 0, bus, x + sx / 4, x + W - sx / 4}, dots);
    dots.dot(to_pixel(x + W / 2), to_pixel(bus));
    dots.dot(to_pixel(x + sx / 4), to_pixel(y + H / 2));
    if (full_right) dots.dot(to_pixel(x + W - sx / 4), to_pixel(y + H / 2));
}

// Middle lead over the top from the left (from_right false) or from the right.
void bank_shape_b(const TemplateCall& c, bool from_right, bool full_right) {
    double x = c.x, y = c.y, W = c.W, H = c.H, sx = c.sx, sy = c.sy, n = c.member_count();
    stubs(c, full_right);
    DotGroup dots(c.out);
    if (!from_right) {
        // The middle lead climbs from the end of the left stub to y + sy/8, runs right to x +
        // (n+1)sx/2 and drops to the bus. For n = 3 and sx = 40, it turns at x + 80.
        vline(c, x + sx / 4, y + H / 2, y + sy / 8);
        hline(c, x + sx / 4, x + (n + 1) * sx / 2, y + sy / 8);
        vline(c, x + (n + 1) * sx / 2, y + sy / 8, y + 3 * sy / 8);
        hline(c, x + sx, x + W - 3 * sx / 4, y + 3 * sy / 8);
        vline(c, x + sx / 2, y + 7 * sy / 8, y + n * sy - sy / 8);
        vline(c, x + W - sx / 4, y + 7 * sy / 8, y + n * sy - sy / 8);
        bank_members(c, {sx / 2, 3 * sy / 8, 0, y + 3 * sy / 8, x + sx / 2, x + W - sx / 4}, dots);
        dots.dot(to_pixel(x + (n + 1) * sx / 2), to_pixel(y + 3 * sy / 8));
        if (full_right) dots.dot(to_pixel(x + W - sx / 4), to_pixel(y + H / 2));
    } else {
        // In the mirror image, the lead leaves from the right rail and drops to the bus at x +
        // sx/4 + n·sx/2.
        vline(c, x + W - sx / 4, y + H / 2, y + sy / 8);
        hline(c, x + W - sx / 4, x + sx / 4 + n * sx / 2, y + sy / 8);
        vline(c, x + sx / 4 + n * sx / 2, y + sy / 8, y + 3 * sy / 8);
        hline(c, x + 3 * sx / 4, x + W - sx, y + 3 * sy / 8);
        vline(c, x + sx / 4, y + 7 * sy / 8, y + n * sy - sy / 8);
        vline(c, x + W - sx / 2, y + 7 * sy / 8, y + n * sy - sy / 8);
        bank_members(c, {sx / 4, 3 * sy / 8, 0, y + 3 * sy / 8, x + sx / 4, x + W - sx / 2}, dots);
        dots.dot(to_pixel(x + sx / 4 + n * sx / 2), to_pixel(y + 3 * sy / 8));
        dots.dot(to_pixel(x + sx / 4), to_pixel(y + H / 2));
    }
}

void bank(const TemplateCall& c) {
    const std::string& code = c.record.code;
    if (code == "≡") {
        if (c.third_lead == 0) bank_shape_a(c, false, true);
        else if (c.third_lead == 1) bank_shape_a(c, true, true);
        else stubs(c, true);
    } else if (code == "\\") {
        bank_shape_a(c, false, true);
    } else if (code == "/") {
        if (c.mark == mk::kUp) bank_shape_b(c, false, true);
        else if (c.mark == mk::kDown) bank_shape_b(c, true, true);
        else stubs(c, true);
    } else if (code == "∴") {
        if (c.mark == mk::kUp) bank_shape_a(c, false, false);
    } else if (code == "∵") {
        if (c.mark == mk::kUp) bank_shape_b(c, false, false);
    }
}

void parallel(const TemplateCall& c) { stacked(c, true); }
void hanging(const TemplateCall& c) { stacked(c, false); }

}  // namespace

const std::vector<std::pair<std::string, LoopTemplate>>& loop_templates() {
    // Maps each template code to its drawing routine; the table is built once, on the first call.
    static const std::vector<std::pair<std::string, LoopTemplate>> table = {
        {"*", supply_group}, {"-", series}, {"|", parallel}, {"&", hanging}, {"≡", bank},
        {"\\", bank},        {"/", bank},   {"∴", bank},     {"∵", bank},
    };
    return table;
}
