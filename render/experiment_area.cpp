// Full redraw of the experiment area on the hidden canvas, then a copy to the visible one.
#include "render/experiment_area.h"

#include <QPainter>
#include <string>

#include "model/apparatus_geometry.h"
#include "model/canvas_state.h"
#include "model/drawing.h"
#include "model/model_state.h"
#include "render/drawing_primitives.h"
#include "render/instruments/instrument_windows.h"
#include "render/pictures/apparatus_pictures.h"
#include "render/render_hooks.h"
#include "render/status_text.h"
#include "render/wire_layer.h"

namespace {

// White, in the same 0x00BBGGRR form as the label colour.
constexpr int kBackground = 0xFFFFFF;
constexpr int kLabelColour = 0x802000;  // dark blue (0x00BBGGRR)

// A label offset from the component's origin for one kind; label_place scans these in order and
// takes the first match.
struct LabelPlace {
    const char* kind;
    int dx, dy;
};

// Where each kind's label sits relative to its origin: beside the picture, clear of its
// terminals and moving parts.
const LabelPlace kLabelPlaces[] = {
    {"开关", 6, 6},        {"双掷", 6, 6},         {"电灯", 112, 40},     {"温变电灯", 118, 44},
    {"电铃", 160, 84},     {"电阻", 64, -22},      {"电阻箱", 72, -24},   {"变阻器", 92, 76},
    {"电动机", 4, 2},      {"流表双", 62, 182},    {"压表双", 62, 182},   {"流计单", 62, 182},
    {"流表单", 62, 182},   {"压表单", 62, 182},    {"多用表", 40, -22},   {"二极管", 68, 112},
    {"接线柱", 22, -20},   {"电阻测试", 270, -24}, {"电热烧瓶", 4, 150},
};

Point label_place(const Component& c) {
    // The power supply's label moves with its picture: in state 0, or without geometry, it sits at
    // (80, 44). Otherwise it is centred under the picture: (width / 2 - 16, height + 4).
    if (c.kind == "电源") {
        const ApparatusGeometry* g = apparatus_geometry(c);
        if (c.state == 0 || !g) return {c.x + 80, c.y + 44};
        return {c.x + g->width / 2 - 16, c.y + g->height + 4};
    }
    for (const LabelPlace& l : kLabelPlaces)
        if (c.kind == l.kind) return {c.x + l.dx, c.y + l.dy};
    // Kinds not in the table put their label 20 pixels above the origin.
    return {c.x, c.y - 20};
}

void draw_pictures(Canvas& canvas) {
    for (const Component& c : model().components) {
        const QImage& image = apparatus_image(c);
        // Pictures carry a margin around the origin; components with a null image are skipped.
        if (!image.isNull()) canvas.picture(c.x - kPictureMargin, c.y - kPictureMargin, image);
    }
}

void draw_labels(Canvas& canvas) {
    const Font& font = model().default_label_font;
    canvas.set_text_colour(kLabelColour);
    for (const Component& c : model().components) {
        if (c.display_name.empty()) continue;
        Point at = label_place(c);
        canvas.set_font(font);  // each label changes size and bold
        draw_label_with_subscript(canvas, c.display_name, c.name_is_single_byte, at.x, at.y, 0);
    }
}

void draw_wires(Canvas& canvas) {
    // The layer is told whether a drag is under way, which it may use to change how the wires are
    // drawn.
    experiment_wire_layer().draw(canvas, model().wires, model().wire_pen_width, render_hooks().drag_under_way());
}

void draw_extras(Canvas& canvas) {
    for (const Component& c : model().components)
        paint_over(canvas, apparatus_extras_bounds(c), [&c](QPainter& p) { paint_apparatus_extras(p, c); });
}

// Drawn last, so a wire or arrow being made shows above everything else.
void draw_gestures(Canvas& canvas) {
    const CanvasState& g = canvas_state();
    const ModelState& m = model();
    if (g.wire_in_progress == 1) draw_wire_polyline(canvas, g.wire_draft_points, m.wire_pen_width, m.current_colour);
    if (g.arrow_in_progress == 1)
        draw_arrow(canvas, m.arrow_type, m.current_colour, m.arrow_blade_length, m.arrow_shaft_width, g.arrow_start_x,
                   g.arrow_start_y, g.arrow_end_x - g.arrow_start_x, g.arrow_end_y - g.arrow_start_y);
}

// The depth counts the live CoalescedRedraws objects; pending records a redraw that was asked for
// while depth was above zero.
struct Held {
    int depth = 0;
    bool pending = false;
};

Held& held() {
    static Held h;
    return h;
}

void redraw_back_canvas() {
    draw_experiment_area(experiment_back_canvas());
    show_back_canvas();
}

}  // namespace

// The order sets the layering: each later step paints over the earlier ones, from the cleared
// background up to the gestures in progress.
void draw_experiment_area(Canvas& canvas) {
    canvas.clear(kBackground);
    draw_pictures(canvas);
    draw_labels(canvas);
    draw_wires(canvas);
    draw_extras(canvas);
    const DrawingView area = view_of(Surface::ExperimentArea);
    draw_notes(canvas, area.annotations);
    draw_arrows(canvas, area.arrows);
    draw_gestures(canvas);
}

CoalescedRedraws::CoalescedRedraws() { ++held().depth; }

CoalescedRedraws::~CoalescedRedraws() {
    Held& h = held();
    // Only the outermost guard, and only if some redraw was asked for, redraws — exactly once,
    // however many requests came in.
    if (--h.depth > 0 || !h.pending) return;
    h.pending = false;
    redraw_back_canvas();
}

void render_experiment_area(AreaCompose compose) {
    // While a guard is held, the redraw is only deferred. The status text, hint and instrument
    // windows below are still updated at once.
    if (held().depth > 0) held().pending = true;
    else redraw_back_canvas();
    if (compose == AreaCompose::RedrawAndReport) {
        model().status_message = compose_status_message();
        show_circuit_hint(model().status_message);
        // Readings, ranges and names may have changed: open dials follow them.
        refresh_instrument_windows();
    }
}

void redraw_after_drag() {
    // Redraws only when the wire layer reports that it drew over the picture during the drag.
    if (experiment_wire_layer().drew_over()) render_experiment_area(AreaCompose::RedrawOnly);
}
