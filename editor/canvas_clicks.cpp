// Double click and right button on the experiment canvas: quick toggles with the select tool,
// clearing all wires with the delete tool, the instrument windows, and the right button as escape.
#include <QAbstractButton>

#include "editor/canvas_handlers.h"
#include "editor/editor_state.h"
#include "editor/hit_tests.h"
#include "editor/instrument_links.h"
#include "editor/new_component.h"
#include "editor/tool_box.h"
#include "editor/wire_queries.h"
#include "editor/wiring_state.h"
#include "model/apparatus_geometry.h"
#include "model/canvas_state.h"
#include "model/kinds.h"
#include "model/meter_ranges.h"
#include "model/model_state.h"
#include "model/undo_snapshot.h"
#include "panel/param_apply.h"
#include "panel/settings_panel.h"
#include "platform/controls.h"
#include "render/experiment_area.h"
#include "render/solve.h"

namespace {
// The select tool counts as active only when no tool name is set; a missing radio control counts
// as checked.
bool select_tool_active() {
    if (!model().current_tool.empty()) return false;
    auto* radio = control<QAbstractButton>(ctl::实物_选择);
    return !radio || radio->isChecked();
}

// When switch_meter refuses, nothing changes and no undo is pushed. Otherwise the zero angle
// restarts at 230.8 and, with manual zeroing, gets an offset from random_offset; double-range
// meters use the list whose first entry is -3.6 rather than -4.2.
void convert_meter(int index) {
    ModelState& m = model();
    Component& c = at1(m.components, index);
    if (!switch_meter(c)) return;
    c.aux_state = 1;
    c.emf_or_zero_angle = 230.8;
    if (m.manual_zeroing == 1)
        c.emf_or_zero_angle += is_double_range_meter(c) ? random_offset({-3.6, -2.4, -3.0, 2.4, -1.2, 1.8, 3.0, 3.6})
                                                   : random_offset({-4.2, -2.4, -3.0, 2.4, -1.2, 1.8, 3.0, 3.6});
    // A meter shown in an open dial window is redrawn with a report so the dial follows the new
    // form.
    const bool shown = (m.dial1_open == 1 && c.id_name == m.dial1_meter_name) ||
                       (m.dial2_open == 1 && c.id_name == m.dial2_meter_name);
    render_experiment_area(shown ? AreaCompose::RedrawAndReport : AreaCompose::RedrawOnly);
    fill_settings_panel(Surface::ExperimentArea, index);
    push_undo_snapshot();
}

// The snapshot is pushed after the panel fill and the solve.
void panel_solve_undo(int index) {
    fill_settings_panel(Surface::ExperimentArea, index);
    solve_circuit();
    push_undo_snapshot();
}

// One component's double-click action; true when it ended the search.
bool double_click_component(int i, int px, int py) {
    // Returning false lets the caller try the next component under the click. The flask returns
    // false even after opening its dialog, so later components can still react.
    ModelState& m = model();
    Component& c = at1(m.components, i);
    const std::string kind = c.kind;
    if (kind == "开关") {
        c.state = c.state == 0 ? 1 : 0;
    } else if (kind == "双掷") {
        // Clicks at or left of x+103 flip between states 1 and 0; clicks further right flip
        // between 3 and 2.
        if (px <= c.x + 103) c.state = c.state == 1 ? 0 : 1;
        else c.state = c.state == 3 ? 2 : 3;
    } else if (kind == "电阻") {
        // Any state below 1 becomes 1, for example -1 becomes 1; a state of 1 or more becomes 0.
        c.state = c.state < 1 ? 1 : 0;
    } else if (kind == "电灯" || kind == "温变电灯") {
        c.state = c.state < kLampBurnt ? kLampBurnt : 0;
    } else if (kind == "电源") {
        if (is_component_wired(c.id_name) == 1) return false;
        // Wired sources are left alone. Otherwise state 0 becomes 4, states up to 4 become 7, and
        // states above 4 become 0, so 0→4→7→0.
        c.state = c.state == 0 ? 4 : c.state <= 4 ? 7 : 0;
        c.emf_or_zero_angle = 6.0;
        c.aux_state = 0;
        c.resistance = 0.0;
        c.params_hidden = 0;
        render_experiment_area(AreaCompose::RedrawOnly);
        fill_settings_panel(Surface::ExperimentArea, i);
        push_undo_snapshot();
        return true;
    } else if (kind == "电热烧瓶") {
        const GeoBox& plate = kFlaskValuePlate;
        if (c.x + plate.x1 <= px && px <= c.x + plate.x2 && c.y + plate.y1 <= py && py <= c.y + plate.y2)
            open_flask_resistance_dialog(i);
        return false;
    } else if (meter_forms(kind)) {
        // The search ends here even when switch_meter refuses the change.
        if (is_component_wired(c.id_name) == 1) return false;
        convert_meter(i);
        return true;
    } else {
        return false;
    }
    // Switches, double throws, resistors and lamps all reach this shared panel, solve and undo
    // step.
    panel_solve_undo(i);
    return true;
}

// Acts only when the delete press hit nothing and something is there to clear.
void clear_drawings_with_delete_tool() {
    ModelState& m = model();
    EditorState& e = editor();
    if (e.delete_press_hit != 0 || (m.wires.empty() && m.annotations.empty() && m.arrows.empty())) return;
    m.wires.clear();
    m.annotations.clear();
    m.arrows.clear();
    // The dragged index would point into the cleared lists.
    e.dragged_item_index = 0;
    refresh_wiring_dependent_state();
    solve_circuit();
    // On an empty area the history is dropped, so the snapshot pushed next starts it again.
    if (is_experiment_area_empty() == 1) m.undo_stack.clear();
    push_undo_snapshot();
}
}  // namespace

void handle_canvas_double_click(int x, int y) {
    ModelState& m = model();
    // Components are tried in index order, and the first that handles the click ends the search.
    if (select_tool_active() && canvas_state().wire_in_progress == 0) {
        for (int i = 1; i <= static_cast<int>(m.components.size()); ++i)
            if (hit_test_component_body(i, x, y) == 1 && double_click_component(i, x, y)) return;
        return;
    }
    if (m.current_tool == "删除元件及导线") clear_drawings_with_delete_tool();
}

// Checked in priority order: cancel a wire draft, then commit a note, then return to the pointer
// tool. Each case sets right_press_handled so the release does nothing.
void handle_canvas_right_press() {
    ModelState& m = model();
    EditorState& e = editor();
    CanvasState& cs = canvas_state();
    if (e.dragged_item_index > 0) e.dragged_item_index = 0;
    if (cs.wire_in_progress == 1 && m.current_tool == "导线") {
        e.right_press_handled = 1;
        cs.wire_in_progress = 0;
        e.wire_start_terminal.clear();
        cs.wire_draft_points.clear();
        refresh_wiring_dependent_state();
        render_experiment_area(AreaCompose::RedrawOnly);
    } else if (e.annotation_typing == 1 && m.current_tool == "注释") {
        e.right_press_handled = 1;
        e.annotation_typing = 0;
        commit_annotation_box();
    } else if (!m.current_tool.empty()) {
        e.right_press_handled = 1;
        select_pointer_tool();
    }
}

void handle_note_box_right_press() {
    editor().annotation_typing = 0;
    commit_annotation_box();
}

void handle_canvas_right_release(int x, int y) {
    ModelState& m = model();
    EditorState& e = editor();
    // The flag is reset on every path, so it affects only one release.
    if (e.right_press_handled != 0 || !select_tool_active() || canvas_state().wire_in_progress == 1) {
        e.right_press_handled = 0;
        return;
    }
    static const char* const kKinds[] = {"电灯", "温变电灯", "电阻", "电阻箱", "流计单", "流表单",
                                         "压表单", "流表双", "压表双", "多用表", "电热烧瓶"};
    int hit = 0;
    // Only the listed kinds count, and the first one hit in index order is used.
    for (int i = 1; i <= static_cast<int>(m.components.size()) && hit == 0; ++i) {
        const std::string& kind = at1(m.components, i).kind;
        bool listed = false;
        for (const char* k : kKinds) listed = listed || kind == k;
        if (listed && hit_test_component_body(i, x, y) == 1) hit = i;
    }
    if (hit == 0) {
        e.right_press_handled = 0;
        return;
    }
    // The panel shows the hit component before any action runs.
    fill_settings_panel(Surface::ExperimentArea, hit);
    Component& c = at1(m.components, hit);
    const std::string kind = c.kind;
    if (kind == "电阻箱") {
        toggle_resistance_box_window(c.id_name);
        push_undo_snapshot();
    } else if (kind == "多用表") {
        show_multimeter_window();
        push_undo_snapshot();
    } else if (kind == "电热烧瓶") {
        // Only a redraw follows: no solve and no undo snapshot.
        c.aux_state = c.aux_state == 0 ? 1 : 0;
        render_experiment_area(AreaCompose::RedrawOnly);
    } else if (kind == "电阻" || kind == "电灯" || kind == "温变电灯") {
        // The state flips between -1 and 0; any state of 0 or more becomes -1.
        c.state = c.state < 0 ? 0 : -1;
        panel_solve_undo(hit);
    } else {
        // Only listed meter kinds reach this branch.
        show_meter_in_dial(c.id_name);
        push_undo_snapshot();
    }
    e.right_press_handled = 0;
}
