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
#include "render/experiment_area.h"
#include "render/solve.h"
#include "render/status_text.h"

namespace {
using namespace editor_gesture;

// Width and height of the experiment canvas in pixels, used as the bounds for the edge tests.
struct Size {
    int width;
    int height;
};

// Prefers the live widget's size. With no canvas widget it falls back to the back canvas image, so
// the arrow edge test and the wheel still have bounds.
Size canvas_size() {
    if (CanvasWidget* c = experiment_canvas()) return {c->width(), c->height()};
    const ImageCanvas& back = experiment_back_canvas();
    return {back.width(), back.height()};
}

// Hint priority: a wire being drawn, then the delete tool, then the usage hint while no wire
// exists, then a nonempty status message filtered by hint_hidden. If none of these holds, the hint
// text is left unchanged.
void update_hint() {
    const ModelState& m = model();
    if (canvas_state().wire_in_progress == 1) set_hint_text(kWireHint);
    else if (m.current_tool == "删除元件及导线") set_hint_text(kDeleteHint);
    else if (m.wires.empty()) set_hint_text(m.usage_hint_text);
    else if (!m.status_message.empty()) set_hint_text(filter_circuit_hint(m.hint_hidden, m.status_message));
}

// current_component is 1-based. Returns nullptr for 0 or an index past the end, so a drag whose
// part is gone does nothing.
Component* current() {
    ModelState& m = model();
    if (m.current_component < 1 || m.current_component > static_cast<int>(m.components.size())) return nullptr;
    return &at1(m.components, m.current_component);
}

// The same 1-based bounds check for the wire chosen at the press (dragged_item_index); 0 means no
// wire.
Wire* chosen_wire() {
    ModelState& m = model();
    const int k = editor().dragged_item_index;
    if (k < 1 || k > static_cast<int>(m.wires.size())) return nullptr;
    return &at1(m.wires, k);
}

// The new value is the value at the press plus the horizontal travel since the press, clamped to
// 0..100. For example, start 40, press x 200, now x 230 gives 70; now x 50 gives -110, which
// clamps to 0. drag_moved is 1 only while the value differs from the start, so dragging back to
// the start leaves no undo snapshot on release.
void drag_slider(const Slider& slider, int x) {
    Component* c = current();
    if (!c) return;
    const int v = std::clamp(slider.drag_start_value + (x - canvas_state().arrow_start_x), 0, 100);
    editor().drag_moved = v != slider.drag_start_value ? 1 : 0;
    c->state = v;
    set_pair_text(ctl::触点位编辑框, std::to_string(v));
    solve_circuit();
}

// Each clip is kept clear of the other by kBenchClipGap. The left clip stays between
// kBenchLeftClipMin and aux_state minus the gap; the right clip stays between state plus the gap
// and kBenchRightClipLimit. Both bounds use the other clip's current position.
void drag_clip(Clip& clip, int x) {
    Component* c = current();
    if (!c) return;
    const int start = clip.drag_start_value;
    int v = start + (x - canvas_state().arrow_start_x);
    if (clip.left) {
        if (v <= kBenchLeftClipMin) v = kBenchLeftClipMin;
        else if (v >= c->aux_state - kBenchClipGap) v = c->aux_state - kBenchClipGap;
    } else {
        if (v <= c->state + kBenchClipGap) v = c->state + kBenchClipGap;
        else if (v >= kBenchRightClipLimit) v = kBenchRightClipLimit;
    }
    editor().drag_moved = v != start ? 1 : 0;
    (clip.left ? c->state : c->aux_state) = v;
    // The length between the clips goes into rated_voltage_or_range, and the resistance is
    // recomputed from it together with emf_or_zero_angle and rated_current_or_range. This happens
    // on every move, so the panel and the solve see the clip's new position.
    c->rated_voltage_or_range = compute_bench_wire_length(c->state, c->aux_state);
    c->resistance = compute_wire_resistance(static_cast<int>(c->emf_or_zero_angle), c->rated_voltage_or_range,
                                            c->rated_current_or_range);
    const std::string terminal =
        format_terminal_name(c->id_name, clip.left ? terminal_mark::kUp : terminal_mark::kDown);
    fill_settings_panel(Surface::ExperimentArea, model().current_component);
    // The wires collected at the press move by the whole offset from the press (v - start), not by
    // the step since the last move. A clamped clip therefore carries its wires only as far as the
    // clip itself went.
    shift_terminal_wires(clip.attached, terminal, v - start, clip.probe_lift_pending);
    solve_circuit();
}

// Each move appends one point to the draft and redraws the whole polyline on the back canvas.
// Points are not thinned here.
void draw_wire_step(int x, int y) {
    CanvasState& cs = canvas_state();
    cs.wire_draft_points.push_back({x, y});
    draw_wire_polyline(cs.wire_draft_points, model().wire_pen_width, model().current_colour);
    show_back_canvas();
}

// The first move of a multimeter drag lifts both leads: a contact goes, a held wire end is freed.
bool lift_own_probes() {
    // When both ends of a wire are probe terminals, only the from end is examined. A drawn wire
    // keeps its points and loses that terminal; a wire with no points is removed by the pass after
    // the loop. The result is true when any wire touched a probe, which tells the caller to
    // re-solve.
    bool lifted = false;
    for (Wire& w : model().wires) {
        std::string* end = is_probe_terminal(w.from_terminal) ? &w.from_terminal
                           : is_probe_terminal(w.to_terminal) ? &w.to_terminal
                                                              : nullptr;
        if (!end) continue;
        lifted = true;
        if (!w.points.empty()) end->clear();
    }
    remove_wires_where([](const Wire& w) {
        return w.points.empty() && (is_probe_terminal(w.from_terminal) || is_probe_terminal(w.to_terminal));
    });
    return lifted;
}

// The first move of another part's drag lifts the leads whose tips rest on its terminals.
bool lift_probes_on(const std::string& id, AttachedWires& attached) {
    // Matches wires with one end on a terminal of the part id and the other end on a probe
    // terminal. The lifting itself is left to lift_probes_resting_where.
    return lift_probes_resting_where(
        [&](const Wire& w) {
            return (element_of_terminal(w.from_terminal) == id && is_probe_terminal(w.to_terminal)) ||
                   (element_of_terminal(w.to_terminal) == id && is_probe_terminal(w.from_terminal));
        },
        attached);
}

// The part is placed at the pointer minus the grab offset, so the spot grabbed stays under the
// pointer. The multimeter's probes return to fixed offsets from its body on every move. The
// circuit is re-solved only when leads were lifted, because moving alone changes no connection;
// otherwise the area is only redrawn.
void drag_component(ComponentMove& drag, int x, int y, int dx, int dy) {
    const ModelState& m = model();
    Component* c = current();
    if (!c) return;
    bool solve = false;
    editor().drag_moved = dx != 0 || dy != 0 ? 1 : 0;
    c->x = x - drag.grab_offset.x;
    c->y = y - drag.grab_offset.y;
    const std::string id = c->id_name;
    if (id == "多用表1") {
        c->probe1_x = c->x + kProbe1StartOffset.x;
        c->probe1_y = c->y + kProbe1StartOffset.y;
        c->probe2_x = c->x + kProbe2StartOffset.x;
        c->probe2_y = c->y + kProbe2StartOffset.y;
        if (drag.probe_lift_pending) solve = lift_own_probes();
    } else if (m.multimeter_index > 0 && drag.probe_lift_pending) {
        solve = lift_probes_on(id, drag.attached);
    }
    // Cleared on every move, including a first move with no offset, so lifting is tried at most
    // once per drag.
    drag.probe_lift_pending = false;
    stretch_attached_wires(drag.attached, dx, dy);
    if (solve) solve_circuit();
    else render_experiment_area(AreaCompose::RedrawOnly);
}

// Only the upper bound is checked. The index comes from a hit test at the press, which yields 1 or
// more.
template <class Item>
void move_grabbed(std::vector<Item>& items, int index, Point grab_offset, int x, int y, int dx, int dy) {
    if (index > static_cast<int>(items.size())) return;
    editor().drag_moved = dx != 0 || dy != 0 ? 1 : 0;
    Item& item = at1(items, index);
    item.x = x - grab_offset.x;
    item.y = y - grab_offset.y;
    render_experiment_area(AreaCompose::RedrawOnly);
}

// Moves one end of the dragged wire by rank: the end with weight n-1 follows the pointer.
void drag_wire_end(Wire& w, const std::vector<Point>& saved, int dx, int dy) {
    // For a wire with n saved points, point k is weighted n-k when the from end is free and k-1
    // otherwise. Each point moves by floor_share of offset times weight over n-1. For example,
    // n=3, dx=10 and a free from end give shifts 10, 5, 0. The result is thinned into w.points,
    // while saved stays as the base for the next move.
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
    render_experiment_area(AreaCompose::RedrawOnly);
}

void drag_bend_point(Wire& w, const std::vector<Point>& saved, int k, int dx, int dy) {
    // Point k and point k+1 take the whole offset, and shares fall linearly to 0 at both ends. For
    // example, n=5, k=3, dx=12 gives shifts 0, 6, 12, 12, 0. As with wire ends, every move starts
    // from the points saved at the press.
    const int n = static_cast<int>(saved.size());
    if (n < 2 || k < 1 || k > n) return;
    std::vector<Point> moved = saved;
    for (int i = 1; i <= n; ++i) {
        const double a = i <= k ? i - 1 : n - i;
        const double d = i <= k ? k - 1 : n - k - 1;
        moved[static_cast<size_t>(i - 1)].x += floor_share(dx * a, d);
        moved[static_cast<size_t>(i - 1)].y += floor_share(dy * a, d);
    }
    thin_wire_points(moved, w.points);
    render_experiment_area(AreaCompose::RedrawOnly);
}

// True when the arrow reached the canvas edge and was stored there.
bool draw_new_arrow(int x, int y) {
    CanvasState& cs = canvas_state();
    if (cs.arrow_in_progress == 0 && (std::abs(x - cs.arrow_start_x) >= 2 || std::abs(y - cs.arrow_start_y) >= 2))
        cs.arrow_in_progress = 1;
    if (cs.arrow_in_progress != 1) return false;
    cs.arrow_end_x = x;
    cs.arrow_end_y = y;
    render_experiment_area(AreaCompose::RedrawOnly);
    const Size size = canvas_size();
    if (x < 15 || y < 15 || x > size.width - 15 || y > size.height - 15) {
        cs.arrow_in_progress = 0;
        add_arrow(x, y);
        return true;
    }
    return false;
}

// Every item is set to its press-time position plus the total offset, so moves never accumulate.
// Each loop stops at the shorter of the live list and the snapshot list.
void pan(const PanSnapshot& from, int dx, int dy) {
    ModelState& m = model();
    editor().drag_moved = dx != 0 || dy != 0 ? 1 : 0;
    for (size_t i = 0; i < std::min(m.arrows.size(), from.pan_snapshot_arrows.size()); ++i) {
        m.arrows[i].x = from.pan_snapshot_arrows[i].x + dx;
        m.arrows[i].y = from.pan_snapshot_arrows[i].y + dy;
    }
    for (size_t i = 0; i < std::min(m.annotations.size(), from.pan_snapshot_annotations.size()); ++i) {
        m.annotations[i].x = from.pan_snapshot_annotations[i].x + dx;
        m.annotations[i].y = from.pan_snapshot_annotations[i].y + dy;
    }
    for (size_t i = 0; i < std::min(m.components.size(), from.pan_snapshot_components.size()); ++i) {
        Component& c = m.components[i];
        const Component& s = from.pan_snapshot_components[i];
        c.x = s.x + dx;
        c.y = s.y + dy;
        // multimeter_index is 1-based, hence i + 1. Only the multimeter's probe positions pan with
        // it.
        if (static_cast<int>(i) + 1 == m.multimeter_index) {
            c.probe1_x = s.probe1_x + dx;
            c.probe1_y = s.probe1_y + dy;
            c.probe2_x = s.probe2_x + dx;
            c.probe2_y = s.probe2_y + dy;
        }
    }
    for (size_t i = 0; i < std::min(m.wires.size(), from.pan_snapshot_wires.size()); ++i) {
        std::vector<Point> points = from.pan_snapshot_wires[i].points;
        for (Point& p : points) p = {p.x + dx, p.y + dy};
        m.wires[i].points = std::move(points);
    }
    render_experiment_area(AreaCompose::RedrawOnly);
}

// One move of the gesture, measured from the press point; true when it ended the gesture.
// Nothing here touches the gesture after a solve, whose messages may end it.
struct Step {
    // x and y are the pointer; dx and dy are its offset from the press point.
    int x, y, dx, dy;

    bool operator()(None&) const { return false; }
    // Draws only while the arrow tool is still selected. A true result ends the gesture.
    bool operator()(NewArrow&) const { return model().current_tool == "箭头" && draw_new_arrow(x, y); }
    bool operator()(Slider& s) const {
        drag_slider(s, x);
        return false;
    }
    bool operator()(Clip& c) const {
        drag_clip(c, x);
        return false;
    }
    bool operator()(ArrowMove& a) const {
        move_grabbed(model().arrows, a.dragged_arrow_index, a.grab_offset, x, y, dx, dy);
        return false;
    }
    bool operator()(NoteMove& n) const {
        move_grabbed(model().annotations, n.dragged_annotation_index, n.grab_offset, x, y, dx, dy);
        return false;
    }
    bool operator()(ComponentMove& c) const {
        drag_component(c, x, y, dx, dy);
        return false;
    }
    bool operator()(WireEnd& end) const {
        Wire* w = chosen_wire();
        // An end is dragged only on a wire with at least one free terminal. A wire fixed at both
        // ends, or no chosen wire, turns the move into a pan, subject to the rule below.
        if (w && (w->from_terminal.empty() || w->to_terminal.empty())) {
            editor().drag_moved = dx != 0 || dy != 0 ? 1 : 0;
            drag_wire_end(*w, end.dragged_wire_points, dx, dy);
        } else {
            pan_when_nothing_is_held(end.pan);
        }
        return false;
    }
    bool operator()(BendPoint& bend) const {
        if (Wire* w = chosen_wire()) {
            // Marks the bend as dragged, even by a zero offset, so the release clears the chosen
            // wire.
            bend.dragged_wire_end_flag = true;
            editor().drag_moved = dx != 0 || dy != 0 ? 1 : 0;
            drag_bend_point(*w, bend.dragged_wire_points, bend.dragged_wire_end, dx, dy);
        } else {
            pan_when_nothing_is_held(bend.pan);
        }
        return false;
    }
    bool operator()(Pan& p) const {
        pan_when_nothing_is_held(p.pan);
        return false;
    }
    // A press that chose a wire pans only once a right press has let go of it.
    void pan_when_nothing_is_held(const PanSnapshot& snapshot) const {
        const EditorState& e = editor();
        // Pans only with no tool selected, no chosen wire and no held probe.
        if (model().current_tool.empty() && e.dragged_item_index == 0 && e.held_probe == 0) pan(snapshot, dx, dy);
    }
};
}  // namespace

// The pointer position is kept for the wheel handler. Any open dial showing its zero-screw hover
// has that hover cleared and its window refreshed before the hint is updated.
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

    // A wire being drawn takes the moves from every drag but a slider's or a clip's.
    const bool grip = std::holds_alternative<Slider>(e.gesture) || std::holds_alternative<Clip>(e.gesture);
    // A slider or clip drag is not affected by a wire in progress.
    if (cs.wire_in_progress == 1 && !grip) {
        draw_wire_step(x, y);
        return;
    }
    // arrow_start_x and arrow_start_y hold the press point for every gesture. When the visit
    // returns true, the gesture ends and the area is redrawn once.
    if (std::visit(Step{x, y, x - cs.arrow_start_x, y - cs.arrow_start_y}, e.gesture)) {
        e.gesture = None{};
        redraw_after_drag();
    }
}

// Works only with the select tool, no gesture under way and the pointer more than 10 px inside
// every edge. Components are scanned from the highest index down, without stopping at the first
// match. Every rheostat whose body and knob box contain the pointer turns: the state falls by the
// notch count, clamped to 0..100 (state 50 and 3 notches gives 47). The last match becomes
// current.
void handle_canvas_wheel(int notches, int) {
    ModelState& m = model();
    EditorState& e = editor();
    const Size size = canvas_size();
    if (!m.current_tool.empty() || !std::holds_alternative<None>(e.gesture)) return;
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
