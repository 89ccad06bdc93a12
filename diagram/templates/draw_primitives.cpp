#include "diagram/templates/draw_primitives.h"

#include <cmath>

int to_pixel(double v) {
    if (std::isnan(v)) return 0;
    if (v > 1e9) return 1000000000;
    if (v < -1e9) return -1000000000;
    return static_cast<int>(v);
}

int floor_pixel(double v) {
    if (std::isnan(v)) return 0;
    double f = std::floor(v);
    if (v - f > 0.999999999999) f += 1.0;
    return to_pixel(f);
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

void draw_diagram_dot(DiagramOps& out, int x, int y) { out.push_back(op_of(DiagramOpKind::Dot, x, y, x, y)); }

std::string flip_orientation(const std::string& orientation) {
    if (orientation == "左") return "右";
    if (orientation == "右") return "左";
    return {};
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
    if (!open_) set_diagram_pen_width(out_, 5);
    open_ = true;
    draw_diagram_dot(out_, x, y);
}

void DotGroup::close() {
    if (open_) set_diagram_pen_width(out_, 0);
    open_ = false;
}
