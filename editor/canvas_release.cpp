// The left release ends whatever drag the press began; a dragged free wire end is joined to
// the terminal under the pointer, and short wires with a free end are swept away.
#include <cstdlib>

#include "editor/attached_wires.h"
#include "editor/canvas_handlers.h"
#include "editor/editor_state.h"
#include "editor/hit_tests.h"
#include "editor/wire_queries.h"
#include "editor/wire_removal.h"
#include "editor/wiring_state.h"
#include "model/canvas_state.h"
#include "model/model_state.h"
#include "model/undo_snapshot.h"
#include "panel/settings_panel.h"
#include "platform/dialogs.h"
#include "render/solve.h"

namespace {
struct RangeRow {
    int slot;
    double ammeter_range;
    double voltmeter_range;
    Point erase_centre;  // from the meter's origin
    int erase_half_size;
};
// What a double-range meter does with a wire end dropped on one of its range terminals.
constexpr RangeRow kRangeRows[] = {
    {1, 0.6, 3.0, {67, 131}, 80},
    {2, 3.0, 15.0, {97, 131}, 80},
};

void push_if_moved() {
    EditorState& e = editor();
    if (e.drag_moved == 1) {
        e.drag_moved = 0;
        push_undo_snapshot();
    }
}

// A wire with a free end whose ends lie less than 70 px apart in both directions, or one left
// without points, is taken away.
bool swept(const Wire& w) {
    if (!w.from_terminal.empty() && !w.to_terminal.empty()) return false;
    if (w.points.empty()) return true;
    const Point f = w.points.front(), l = w.points.back();
    return std::abs(f.x - l.x) < 70 && std::abs(f.y - l.y) < 70;
}

void end_wire_end_drag(int x, int y) {
    ModelState& m = model();
    EditorState& e = editor();
    const int index = e.dragged_item_index;
    bool removed = false;
    bool have_target = false;
    bool refusal_message = false;
    if (index >= 1 && index <= static_cast<int>(m.wires.size()) && !at1(m.wires, index).points.empty()) {
        Wire* w = &at1(m.wires, index);
        int fx = 0, fy = 0, lx = 0, ly = 0;
        get_wire_end_points(w->points, fx, fy, lx, ly);
        std::string fixed;
        Point dragged_end;
        if (!w->from_terminal.empty() && w->to_terminal.empty()) {
            fixed = w->from_terminal;
            dragged_end = {lx, ly};
        } else {
            fixed = w->to_terminal;
            dragged_end = {fx, fy};
        }
        bool terminal_found = false;
        bool repeat = false;
        int target = 0;
        std::string name;
        int ax = 0, ay = 0;
        for (int i = 1; i <= static_cast<int>(m.components.size()) && !terminal_found; ++i) {
            int slot = 0;
            if (hit_test_terminal(i, x, y, name, ax, ay, slot) != 1) continue;
            terminal_found = true;
            repeat = name == fixed || is_duplicate_join(fixed, name) == 1;
            Component& c = at1(m.components, i);
            const bool meter = c.kind == "流表双" || c.kind == "压表双";
            if (!meter || slot == 0) {
                if (!repeat) target = i;
                continue;
            }
            const RangeRow& row = kRangeRows[slot == 1 ? 0 : 1];
            if (c.state == 0 || c.state == slot) {
                if (repeat) continue;
                c.state = slot;
                if (c.kind == "流表双") c.rated_current_or_range = row.ammeter_range;
                else c.rated_voltage_or_range = row.voltmeter_range;
                target = i;
            } else {
                erase_points_near(w->points, c.x + row.erase_centre.x, c.y + row.erase_centre.y, row.erase_half_size);
                repeat = false;
            }
        }
        if (target != 0) {
            if (!w->from_terminal.empty()) {
                w->to_terminal = name;
                w->points.push_back({ax, ay});
            } else {
                w->from_terminal = name;
                w->points.insert(w->points.begin(), {ax, ay});
            }
            have_target = true;
            fill_settings_panel(Surface::ExperimentArea, target);
        } else if (repeat || fixed.find("多用表") != std::string::npos) {
            remove_wire_at(index);
            removed = true;
        }
        if (!terminal_found && !removed && m.multimeter_index >= 1) {
            w = &at1(m.wires, index);
            const Component& mm = at1(m.components, m.multimeter_index);
            const std::pair<int, int> tips[] = {{mm.probe1_x, mm.probe1_y}, {mm.probe2_x, mm.probe2_y}};
            for (const auto& [tx, ty] : tips)
                if (std::abs(dragged_end.x - tx) <= 15 && std::abs(dragged_end.y - ty) <= 15) {
                    erase_points_near(w->points, tx, ty, 30);
                    refusal_message = true;
                    break;
                }
        }
    }
    e.wire_drag_active = 0;
    e.dragged_item_index = 0;
    e.dragged_wire_points.clear();
    const size_t before = m.wires.size();
    remove_wires_where(swept);
    if (m.wires.size() != before || removed) refresh_wiring_dependent_state();
    if (have_target) solve_circuit();
    else render_experiment_area(0);
    push_if_moved();
    if (refusal_message)
        dialogs().message_box(QStringLiteral("程序只支持用表笔去接触导线端头，不支持用导线去连接表笔。"),
                              QStringLiteral("提示："), MsgIcon::None, MsgButtons::Ok);
}
}  // namespace

void add_arrow(int end_x, int end_y) {
    ModelState& m = model();
    CanvasState& cs = canvas_state();
    Arrow a;
    a.arrow_type = m.arrow_type;
    a.colour = m.current_colour;
    a.blade_length = m.arrow_blade_length;
    a.shaft_width = m.arrow_shaft_width;
    a.x = cs.arrow_start_x;
    a.y = cs.arrow_start_y;
    a.dx = end_x - cs.arrow_start_x;
    a.dy = end_y - cs.arrow_start_y;
    m.arrows.push_back(a);
    cs.arrow_start_x = cs.arrow_start_y = cs.arrow_end_x = cs.arrow_end_y = 0;
    push_undo_snapshot();
}

void handle_canvas_left_release(int x, int y, int) {
    EditorState& e = editor();
    CanvasState& cs = canvas_state();
    e.drag_in_progress = 0;
    e.probe_lift_pending = 0;
    e.slider_drag_active = 0;
    e.left_clip_drag_active = 0;
    e.right_clip_drag_active = 0;
    if (cs.arrow_in_progress == 1) {
        cs.arrow_in_progress = 0;
        add_arrow(x, y);
    } else if (e.dragged_arrow_index > 0) {
        e.dragged_arrow_index = 0;
        push_if_moved();
    } else if (e.dragged_annotation_index > 0) {
        e.dragged_annotation_index = 0;
        push_if_moved();
    } else if (e.component_drag_active == 1) {
        e.component_drag_active = 0;
        push_if_moved();
    } else if (e.wire_drag_active == 1) {
        end_wire_end_drag(x, y);
    } else if (e.dragged_wire_end > 0) {
        e.dragged_wire_end = 0;
        e.dragged_wire_points.clear();
        if (e.dragged_wire_end_flag == 1) {
            e.dragged_wire_end_flag = 0;
            e.dragged_item_index = 0;
        }
        push_if_moved();
    } else {
        push_if_moved();
    }
    // A later step must never move wires collected for a drag that has ended.
    clear_attached_wires();
}
