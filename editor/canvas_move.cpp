// Pointer moves and the wheel on the experiment canvas: each move recomputes the dragged
// thing from the press point and the copies taken at the press, never from the last move.
#include <QLineEdit>
#include <algorithm>

#include "editor/attached_wires.h"
#include "editor/bench_geometry.h"
#include "editor/canvas_handlers.h"
#include "editor/editor_controls.h"
#include "editor/editor_state.h"
#include "editor/hint_texts.h"
#include "editor/hit_tests.h"
#include "editor/instrument_links.h"
#include "editor/wire_queries.h"
#include "editor/wire_removal.h"
#include "model/wire_smoothing.h"
#include "model/apparatus_geometry.h"
#include "model/canvas_state.h"
#include "model/model_state.h"
#include "model/undo_snapshot.h"
#include "panel/panel_widgets.h"
#include "panel/settings_panel.h"
#include "platform/canvas_widget.h"
#include "render/drawing_primitives.h"
#include "render/solve.h"
#include "render/status_text.h"

namespace {
struct Size {
    int width;
    int height;
};

Size canvas_size() {
    if (CanvasWidget* c = experiment_canvas()) return {c->width(), c->height()};
    const ImageCanvas& back = experiment_back_canvas();
    return {back.width(), back.height()};
}

void update_hint() {
    const ModelState& m = model();
    if (canvas_state().wire_in_progress == 1) set_hint_text(kWireHint);
    else if (m.current_tool == "删除元件及导线") set_hint_text(kDeleteHint);
    else if (m.wires.empty()) set_hint_text(m.usage_hint_text);
    else if (!m.status_message.empty()) set_hint_text(filter_circuit_hint(m.hint_hidden, m.status_message));
}

Component* current() {
    ModelState& m = model();
    if (m.current_component < 1 || m.current_component > static_cast<int>(m.components.size())) return nullptr;
    return &at1(m.components, m.current_component);
}

Wire* dragged_wire() {
    ModelState& m = model();
    const int k = editor().dragged_item_index;
    if (k < 1 || k > static_cast<int>(m.wires.size())) return nullptr;
    return &at1(m.wires, k);
}

void drag_slider(int x) {
    EditorState& e = editor();
    Component* c = current();
    if (!c) return;
    const int v = std::clamp(e.drag_start_value + (x - canvas_state().arrow_start_x), 0, 100);
    e.drag_moved = v != e.drag_start_value ? 1 : 0;
    c->state = v;
    set_pair_text(ctl::触点位编辑框, std::to_string(v));
    solve_circuit();
}

void drag_clip(int x, bool left) {
    EditorState& e = editor();
    Component* c = current();
    if (!c) return;
    int v = e.drag_start_value + (x - canvas_state().arrow_start_x);
    if (left) {
        if (v <= kBenchLeftClipMin) v = kBenchLeftClipMin;
        else if (v >= c->aux_state - kBenchClipGap) v = c->aux_state - kBenchClipGap;
    } else {
        if (v <= c->state + kBenchClipGap) v = c->state + kBenchClipGap;
        else if (v >= kBenchRightClipLimit) v = kBenchRightClipLimit;
    }
    const int dx = v - e.drag_start_value;
    e.drag_moved = v != e.drag_start_value ? 1 : 0;
    (left ? c->state : c->aux_state) = v;
    c->rated_voltage_or_range = compute_bench_wire_length(c->state, c->aux_state);
    c->resistance = compute_wire_resistance(static_cast<int>(c->emf_or_zero_angle), c->rated_voltage_or_range,
                                            c->rated_current_or_range);
    const std::string terminal = format_terminal_name(c->id_name, left ? terminal_mark::kUp : terminal_mark::kDown);
    fill_settings_panel(Surface::ExperimentArea, model().current_component);
    shift_terminal_wires(terminal, dx);
    solve_circuit();
}

void draw_wire_step(int x, int y) {
    CanvasState& cs = canvas_state();
    cs.wire_draft_points.push_back({x, y});
    draw_wire_polyline(cs.wire_draft_points, model().wire_pen_width, model().current_colour);
    show_back_canvas();
}

void drag_component(int x, int y) {
    ModelState& m = model();
    EditorState& e = editor();
    CanvasState& cs = canvas_state();
    Component* c = current();
    if (!c) return;
    bool solve = false;
    const int dx = x - cs.arrow_start_x, dy = y - cs.arrow_start_y;
    e.drag_moved = dx != 0 || dy != 0 ? 1 : 0;
    c->x = x - e.grab_offset.x;
    c->y = y - e.grab_offset.y;
    const std::string id = c->id_name;
    if (id == "多用表1") {
        c->probe1_x = c->x + kProbe1StartOffset.x;
        c->probe1_y = c->y + kProbe1StartOffset.y;
        c->probe2_x = c->x + kProbe2StartOffset.x;
        c->probe2_y = c->y + kProbe2StartOffset.y;
        if (e.probe_lift_pending == 1) {
            for (Wire& w : m.wires) {
                std::string* end = is_probe_terminal(w.from_terminal) ? &w.from_terminal
                                   : is_probe_terminal(w.to_terminal) ? &w.to_terminal
                                                                      : nullptr;
                if (!end) continue;
                solve = true;
                if (!w.points.empty()) end->clear();
            }
            remove_wires_where([](const Wire& w) {
                return w.points.empty() && (is_probe_terminal(w.from_terminal) || is_probe_terminal(w.to_terminal));
            });
        }
    } else if (m.multimeter_index > 0 && e.probe_lift_pending == 1) {
        int f1 = 0, f2 = 0;
        for (size_t i = 0; i < m.wires.size(); ++i) {
            const Wire& w = m.wires[i];
            if (!w.points.empty()) continue;
            if ((element_of_terminal(w.from_terminal) == id && is_probe_terminal(w.to_terminal)) ||
                (element_of_terminal(w.to_terminal) == id && is_probe_terminal(w.from_terminal)))
                lift_probes_at_wire(static_cast<int>(i) + 1, f1, f2);
        }
        if (f1 == 1 || f2 == 1) {
            solve = true;
            remove_lifted_probe_contacts(f1, f2);
        }
    }
    e.probe_lift_pending = 0;
    stretch_attached_wires(dx, dy);
    if (solve) solve_circuit();
    else render_experiment_area(0);
}

// Moves one end of the dragged wire by rank: the end with weight n-1 follows the pointer.
void drag_wire_end(Wire& w, int dx, int dy) {
    const auto& saved = editor().dragged_wire_points;
    const size_t n = saved.size();
    if (n < 2) return;
    const bool first_moves = w.from_terminal.empty();
    std::vector<Point> moved = saved;
    for (size_t k = 1; k <= n; ++k) {
        const double weight = first_moves ? static_cast<double>(n - k) : static_cast<double>(k - 1);
        moved[k - 1].x += floor_share(dx * weight, static_cast<double>(n - 1));
        moved[k - 1].y += floor_share(dy * weight, static_cast<double>(n - 1));
    }
    thin_wire_points(moved, w.points);
    render_experiment_area(0);
}

void drag_bend_point(Wire& w, int dx, int dy) {
    const auto& saved = editor().dragged_wire_points;
    const int n = static_cast<int>(saved.size());
    const int k = editor().dragged_wire_end;
    if (n < 2 || k < 1 || k > n) return;
    std::vector<Point> moved = saved;
    for (int i = 1; i <= n; ++i) {
        const double a = i <= k ? i - 1 : n - i;
        const double d = i <= k ? k - 1 : n - k - 1;
        moved[static_cast<size_t>(i - 1)].x += floor_share(dx * a, d);
        moved[static_cast<size_t>(i - 1)].y += floor_share(dy * a, d);
    }
    thin_wire_points(moved, w.points);
    render_experiment_area(0);
}

void draw_new_arrow(int x, int y) {
    CanvasState& cs = canvas_state();
    EditorState& e = editor();
    if (cs.arrow_in_progress == 0 && (std::abs(x - cs.arrow_start_x) >= 2 || std::abs(y - cs.arrow_start_y) >= 2))
        cs.arrow_in_progress = 1;
    if (cs.arrow_in_progress != 1) return;
    cs.arrow_end_x = x;
    cs.arrow_end_y = y;
    render_experiment_area(0);
    const Size size = canvas_size();
    if (x < 15 || y < 15 || x > size.width - 15 || y > size.height - 15) {
        e.drag_in_progress = 0;
        cs.arrow_in_progress = 0;
        add_arrow(x, y);
    }
}

void pan(int dx, int dy) {
    ModelState& m = model();
    EditorState& e = editor();
    e.drag_moved = dx != 0 || dy != 0 ? 1 : 0;
    for (size_t i = 0; i < std::min(m.arrows.size(), e.pan_snapshot_arrows.size()); ++i) {
        m.arrows[i].x = e.pan_snapshot_arrows[i].x + dx;
        m.arrows[i].y = e.pan_snapshot_arrows[i].y + dy;
    }
    for (size_t i = 0; i < std::min(m.annotations.size(), e.pan_snapshot_annotations.size()); ++i) {
        m.annotations[i].x = e.pan_snapshot_annotations[i].x + dx;
        m.annotations[i].y = e.pan_snapshot_annotations[i].y + dy;
    }
    for (size_t i = 0; i < std::min(m.components.size(), e.pan_snapshot_components.size()); ++i) {
        Component& c = m.components[i];
        const Component& s = e.pan_snapshot_components[i];
        c.x = s.x + dx;
        c.y = s.y + dy;
        if (static_cast<int>(i) + 1 == m.multimeter_index) {
            c.probe1_x = s.probe1_x + dx;
            c.probe1_y = s.probe1_y + dy;
            c.probe2_x = s.probe2_x + dx;
            c.probe2_y = s.probe2_y + dy;
        }
    }
    for (size_t i = 0; i < std::min(m.wires.size(), e.pan_snapshot_wires.size()); ++i) {
        std::vector<Point> points = e.pan_snapshot_wires[i].points;
        for (Point& p : points) p = {p.x + dx, p.y + dy};
        m.wires[i].points = std::move(points);
    }
    render_experiment_area(0);
}
}  // namespace

void handle_canvas_mouse_move(int x, int y, int) {
    const CoalescedRedraws one_redraw;
    ModelState& m = model();
    EditorState& e = editor();
    CanvasState& cs = canvas_state();
    e.last_pointer_x = x;
    e.last_pointer_y = y;
    if (m.dial1_open == 1 && m.zero_screw_hover_1 != 0) {
        m.zero_screw_hover_1 = 0;
        refresh_dial_window(1);
    }
    if (m.dial2_open == 1 && m.zero_screw_hover_2 != 0) {
        m.zero_screw_hover_2 = 0;
        refresh_dial_window(2);
    }
    update_hint();

    const int dx = x - cs.arrow_start_x, dy = y - cs.arrow_start_y;
    if (e.slider_drag_active == 1) drag_slider(x);
    else if (e.left_clip_drag_active == 1) drag_clip(x, true);
    else if (e.right_clip_drag_active == 1) drag_clip(x, false);
    else if (cs.wire_in_progress == 1) draw_wire_step(x, y);
    else if (e.dragged_arrow_index > 0) {
        if (e.dragged_arrow_index > static_cast<int>(m.arrows.size())) return;
        e.drag_moved = dx != 0 || dy != 0 ? 1 : 0;
        Arrow& a = at1(m.arrows, e.dragged_arrow_index);
        a.x = x - e.grab_offset.x;
        a.y = y - e.grab_offset.y;
        render_experiment_area(0);
    } else if (e.dragged_annotation_index > 0) {
        if (e.dragged_annotation_index > static_cast<int>(m.annotations.size())) return;
        e.drag_moved = dx != 0 || dy != 0 ? 1 : 0;
        Annotation& a = at1(m.annotations, e.dragged_annotation_index);
        a.x = x - e.grab_offset.x;
        a.y = y - e.grab_offset.y;
        render_experiment_area(0);
    } else if (e.component_drag_active == 1) drag_component(x, y);
    else if (Wire* w = dragged_wire();
             e.drag_in_progress == 1 && e.wire_drag_active == 1 && w && (w->from_terminal.empty() || w->to_terminal.empty())) {
        e.drag_moved = dx != 0 || dy != 0 ? 1 : 0;
        drag_wire_end(*w, dx, dy);
    } else if (e.drag_in_progress == 1 && w && e.dragged_wire_end != 0) {
        e.dragged_wire_end_flag = 1;
        e.drag_moved = dx != 0 || dy != 0 ? 1 : 0;
        drag_bend_point(*w, dx, dy);
    } else if (e.drag_in_progress == 1 && m.current_tool == "箭头") draw_new_arrow(x, y);
    else if (e.drag_in_progress == 1 && m.current_tool.empty() && e.dragged_item_index == 0 && e.held_probe == 0 &&
             e.dragged_arrow_index == 0 && e.dragged_annotation_index == 0)
        pan(dx, dy);
}

void handle_canvas_wheel(int notches, int) {
    ModelState& m = model();
    EditorState& e = editor();
    const Size size = canvas_size();
    if (!m.current_tool.empty() || e.drag_in_progress != 0) return;
    const int px = e.last_pointer_x, py = e.last_pointer_y;
    if (!(10 < px && px < size.width - 10 && 10 < py && py < size.height - 10)) return;
    bool turned = false;
    for (int i = static_cast<int>(m.components.size()); i >= 1; --i) {
        Component& c = at1(m.components, i);
        if (hit_test_component_body(i, px, py) != 1 || c.kind != "变阻器") continue;
        const GeoBox knob = rheostat_slider_box(c.state);
        if (!(c.x + knob.x1 <= px && px <= c.x + knob.x2 && c.y + knob.y1 <= py && py <= c.y + knob.y2)) continue;
        c.state = std::clamp(c.state - notches, 0, 100);
        m.current_component = i;
        fill_settings_panel(Surface::ExperimentArea, i);
        solve_circuit();
        turned = true;
    }
    // One snapshot per wheel turn, so one undo takes back one turn.
    if (turned) push_undo_snapshot();
}
