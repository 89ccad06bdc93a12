/*
 * Converts layout coordinates to whole pixels and appends drawing operations to a DiagramOps list.
 * Pen width, pen colour and text colour are operations of their own and stay in effect for
 * everything after them. DotGroup therefore switches the width around its dots, and
 * close_shared_line_ends, run over a finished list, finds the pen in force at each line by
 * replaying those settings in order.
 */
#include "diagram/templates/draw_primitives.h"

#include <cmath>
#include <map>
#include <utility>

namespace {
// A coordinate this close below a whole pixel is that pixel: two sums that are equal on paper
// (a member's far edge, its parent's rail) may differ in their last bits.
constexpr double kPixelTolerance = 1e-7;

// Clamps before the cast so that a huge coordinate cannot overflow int.
int held(double v) {
    if (v > 1e9) return 1000000000;
    if (v < -1e9) return -1000000000;
    return static_cast<int>(v);
}
}  // namespace

int to_pixel(double v) {
    if (std::isnan(v)) return 0;
    // Negative values are mirrored so both signs truncate toward zero: -2.3 gives
    // -floor_pixel(2.3) = -2.
    return v < 0 ? -floor_pixel(-v) : floor_pixel(v);
}

int floor_pixel(double v) {
    if (std::isnan(v)) return 0;
    double f = std::floor(v);
    // 2.99999999 has floor 2 and a fraction above 1 − 1e-7, so it becomes 3; 2.9999 stays 2.
    if (v - f > 1.0 - kPixelTolerance) f += 1.0;
    return held(f);
}

namespace {
DiagramOp op_of(DiagramOpKind kind, int x1 = 0, int y1 = 0, int x2 = 0, int y2 = 0) {
    DiagramOp op;
    op.kind = kind;
    op.x1 = x1, op.y1 = y1, op.x2 = x2, op.y2 = y2;
    return op;
}

// A pen or text setting: the value alone.
DiagramOp setting_op(DiagramOpKind kind, int value) {
    DiagramOp op = op_of(kind);
    op.value = value;
    return op;
}
}  // namespace

void draw_diagram_horizontal_line(DiagramOps& out, int x1, int x2, int y) {
    out.push_back(op_of(DiagramOpKind::Line, x1, y, x2, y));
}

void draw_diagram_vertical_line(DiagramOps& out, int x, int y1, int y2) {
    out.push_back(op_of(DiagramOpKind::Line, x, y1, x, y2));
}

void draw_diagram_line(DiagramOps& out, int x1, int y1, int x2, int y2) {
    out.push_back(op_of(DiagramOpKind::Line, x1, y1, x2, y2));
}

void draw_diagram_dot(DiagramOps& out, int x, int y) { out.push_back(op_of(DiagramOpKind::Dot, x, y, x, y)); }

std::string flip_orientation(const std::string& orientation) {
    if (orientation == "左") return "右";
    if (orientation == "右") return "左";
    return {};
}

void close_shared_line_ends(DiagramOps& ops) {
    // The black one-pixel lines by their left-out end point.
    std::map<std::pair<int, int>, std::vector<size_t>> ending_at;
    int width = 0, colour = 0;
    for (size_t i = 0; i < ops.size(); ++i) {
        const DiagramOp& op = ops[i];
        if (op.kind == DiagramOpKind::PenWidth) width = op.value;
        if (op.kind == DiagramOpKind::PenColour) colour = op.value;
        // A wire is a black line of width 0 or 1 under the settings seen so far. Zero-length lines
        // (dots) are left out.
        const bool wire = op.kind == DiagramOpKind::Line && width <= 1 && colour == 0;
        if (wire && (op.x1 != op.x2 || op.y1 != op.y2)) ending_at[{op.x2, op.y2}].push_back(i);
    }
    for (const auto& [point, lines] : ending_at) {
        if (lines.size() < 2) continue;
        DiagramOp& op = ops[lines.front()];
        // The first line in list order that ends at a shared point is pushed one pixel further
        // along its own direction: (0,5)-(10,5) becomes (0,5)-(11,5). A diagonal line moves on
        // both axes.
        op.x2 += op.x2 > op.x1 ? 1 : op.x2 < op.x1 ? -1 : 0;
        op.y2 += op.y2 > op.y1 ? 1 : op.y2 < op.y1 ? -1 : 0;
    }
}

void set_diagram_pen_width(DiagramOps& out, int width) {
    out.push_back(setting_op(DiagramOpKind::PenWidth, width));
}

void set_diagram_pen_colour(DiagramOps& out, int colour) {
    out.push_back(setting_op(DiagramOpKind::PenColour, colour));
}

void set_diagram_text_colour(DiagramOps& out, int colour) {
    out.push_back(setting_op(DiagramOpKind::TextColour, colour));
}

void draw_diagram_ellipse(DiagramOps& out, int left, int top, int right, int bottom) {
    out.push_back(op_of(DiagramOpKind::Ellipse, left, top, right, bottom));
}

void draw_diagram_text(DiagramOps& out, int x, int y, const std::string& text) {
    DiagramOp op = op_of(DiagramOpKind::Text, x, y);
    op.text = text;
    out.push_back(op);
}

void DotGroup::dot(int x, int y) {
    // Width 5 is set only on the first dot after the group was closed, so a run of dots shares one
    // setting. close and the destructor set width 0 again.
    if (!open_) set_diagram_pen_width(out_, 5);
    open_ = true;
    draw_diagram_dot(out_, x, y);
}

void DotGroup::close() {
    if (open_) set_diagram_pen_width(out_, 0);
    open_ = false;
}
