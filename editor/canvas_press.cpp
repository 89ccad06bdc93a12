/*
 * Handles a left press on the experiment canvas. It records the press point, resets the gesture,
 * and dispatches on the current tool name: the wire, delete, paint, note and arrow tools, the
 * select tool (empty name), or otherwise placing a component of the kind the tool names. A select
 * press picks its gesture in a fixed order: arrow, annotation, dropping a held probe, picking up a
 * probe, a wire end or bend point, a component from the highest index down, and finally a pan. The
 * chosen gesture goes into editor().gesture, where the move and release handlers read it.
 */
#include <QPlainTextEdit>

#include "editor/attached_wires.h"
#include "model/names/one_based.h"
#include "model/names/terminal_name.h"
#include "editor/canvas_handlers.h"
#include "editor/delete_paint.h"
#include "editor/editor_controls.h"
#include "editor/editor_state.h"
#include "editor/hit_tests.h"
#include "editor/new_component.h"
#include "editor/tool_box.h"
#include "editor/wiring_state.h"
#include "model/apparatus_geometry.h"
#include "model/canvas_state.h"
#include "model/kinds.h"
#include "model/model_state.h"
#include "model/undo_snapshot.h"
#include "panel/panel_state.h"
#include "panel/settings_panel.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "render/experiment_area.h"

namespace {
// What the box says when a part of a one-only kind (the kinds table's one_only) is on the area.
std::string one_only_message(const KindInfo& kind) {
    // Two kinds have fixed wording; every other kind's message is built from its id_word.
    const std::string_view k = kind.kind;
    if (k == "电源") return "程序目前只支持一套电源的实验，您可以在设置面板更换电源类型或修改参数。";
    if (k == "温变电灯") return "程序目前只支持一个变阻电灯的实验。";
    return std::string("程序目前只支持一个") + kind.id_word + "的实验。";
}

// The box is relative to the component origin (x0, y0), and both edges are inclusive.
bool in_box(const GeoBox& b, int x0, int y0, int x, int y) {
    return x0 + b.x1 <= x && x <= x0 + b.x2 && y0 + b.y1 <= y && y <= y0 + b.y2;
}

// The tool name is the kind. An unknown slot, a missing hot spot or a missing kinds row returns
// without a message. The part is placed so its hot spot lands on the click. It becomes current, a
// multimeter kind sets multimeter_index, and one undo snapshot is pushed.
void place_component(int x, int y) {
    ModelState& m = model();
    const std::string kind = m.current_tool;
    set_panel_tabs(0);
    const int slot = counter_index_of_kind(kind);
    Point hot;
    if (slot < 0 || !placement_hot_spot(kind, hot)) return;
    int& counter = m.component_type_counters[static_cast<size_t>(slot)];
    const KindInfo* row = find_kind(kind);
    if (!row) return;
    // A one-only kind is on the area while its counter is not 0: deleting the part sets it to 0.
    if ((row->one_only & kOnArea) && counter != 0) {
        show_placement_limit_message(one_only_message(*row));
        return;
    }
    // When no free identifier number is left for the kind, a limit message is shown and nothing is
    // placed.
    if (!take_free_identifier_number(*row, m.components, counter)) {
        show_placement_limit_message(numbers_used_up_message(row->id_word));
        return;
    }
    if (kind == "温变电灯") m.temperature_lamp_present = 1;
    Component record;
    init_component_record(kind, m.components, Surface::ExperimentArea, counter, x - hot.x, y - hot.y, record);
    m.components.push_back(std::move(record));
    m.current_component = static_cast<int>(m.components.size());
    if (kind == "多用表") m.multimeter_index = m.current_component;
    render_experiment_area(AreaCompose::RedrawOnly);
    fill_settings_panel(Surface::ExperimentArea, m.current_component);
    push_undo_snapshot();
}

// Order: arrow, annotation, wire, then the lowest-index component hit. Hitting nothing returns
// with delete_press_hit at 0 and no snapshot. Wire and component removal redraw themselves, so
// only arrow and note removal redraw here. When the area ends up empty, the undo stack is cleared
// before the new snapshot.
void press_with_delete_tool(int x, int y) {
    ModelState& m = model();
    set_panel_tabs(0);
    editor().delete_press_hit = 0;
    bool removed_by_routine = false;
    if (const int k = hit_test_arrow(x, y); k >= 1) {
        erase_at1(m.arrows, k);
    } else if (const int n = hit_test_annotation(x, y); n >= 1) {
        erase_at1(m.annotations, n);
    } else if (delete_wire_at_point(x, y) == 1) {
        removed_by_routine = true;
    } else {
        int hit = 0;
        for (int i = 1; i <= static_cast<int>(m.components.size()) && hit == 0; ++i)
            if (hit_test_component_body(i, x, y) == 1) hit = i;
        if (hit == 0) return;
        delete_component(hit);
        removed_by_routine = true;
    }
    if (!removed_by_routine) render_experiment_area(AreaCompose::RedrawOnly);
    editor().delete_press_hit = 1;
    if (is_experiment_area_empty() == 1) m.undo_stack.clear();
    push_undo_snapshot();
}

// Order: arrow, annotation, wire. A miss leaves no undo snapshot. paint_wire_at_point redraws by
// itself.
void press_with_paint_tool(int x, int y) {
    ModelState& m = model();
    set_panel_tabs(0);
    if (const int k = hit_test_arrow(x, y); k >= 1) {
        at1(m.arrows, k).colour = m.current_colour;
        render_experiment_area(AreaCompose::RedrawOnly);
        push_undo_snapshot();
        return;
    }
    if (const int n = hit_test_annotation(x, y); n >= 1) {
        at1(m.annotations, n).colour = m.current_colour;
        render_experiment_area(AreaCompose::RedrawOnly);
        push_undo_snapshot();
        return;
    }
    if (paint_wire_at_point(x, y) == 1) push_undo_snapshot();
}

// The box starts one line high, from note_text_padding and note_line_height + 8. It is centred
// vertically on the press, with its text in current_colour. The caret point is read after
// focusing, in the box's own coordinates. A missing box returns with annotation_typing already
// set.
void open_note_box(int x, int y) {
    ModelState& m = model();
    PanelState& p = panel_state();
    editor().annotation_typing = 1;
    p.note_box_width = m.note_text_padding;
    p.note_box_height = m.note_line_height + 8;
    set_panel_tabs(1);
    auto* box = control<QPlainTextEdit>(kNoteBoxName);
    if (!box) return;
    box->setPlainText(QString());
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, colour_from_bgr(m.current_colour));
    box->setPalette(palette);
    box->setGeometry(x, y - m.note_line_height / 2, p.note_box_width, p.note_box_height);
    box->show();
    box->raise();
    box->setFocus();
    const QPoint caret = box->cursorRect().topLeft() + box->viewport()->pos();
    m.caret_point = {caret.x(), caret.y()};
}

// Taken after the wire pick, which may remove a wire, so that a pan copies lists of equal length.
editor_gesture::PanSnapshot pan_snapshot() {
    const ModelState& m = model();
    return {m.components, m.wires, m.annotations, m.arrows};
}

// A wire end or bend point drag pans instead once a right press lets go of its wire.
EditorGesture with_pan_snapshot(EditorGesture grabbed) {
    if (auto* end = std::get_if<editor_gesture::WireEnd>(&grabbed)) end->pan = pan_snapshot();
    else if (auto* bend = std::get_if<editor_gesture::BendPoint>(&grabbed)) bend->pan = pan_snapshot();
    return grabbed;
}

// A slider, a clip or the body of component i at (x, y), as the component search found it.
EditorGesture grab_component(int i, int x, int y) {
    // Checked in order: the rheostat slider box, the bench left clip, the right clip, then the
    // body. Each makes i current and refills the panel. A clip clears the chosen wire and collects
    // the wires on its terminal (kUp for left, kDown for right). A body grab records the offset of
    // the press from the origin.
    ModelState& m = model();
    const Component& c = at1(m.components, i);
    const int x0 = c.x, y0 = c.y;
    const std::string id = c.id_name;
    if (c.kind == "变阻器" && in_box(rheostat_slider_box(c.state), x0, y0, x, y)) {
        const int start = c.state;
        m.current_component = i;
        fill_settings_panel(Surface::ExperimentArea, i);
        return editor_gesture::Slider{start};
    }
    const bool left_clip = c.kind == "电阻测试" && in_box(bench_left_clip_box(c.state), x0, y0, x, y);
    const bool right_clip =
        !left_clip && c.kind == "电阻测试" && in_box(bench_right_clip_box(c.aux_state), x0, y0, x, y);
    if (left_clip || right_clip) {
        const int start = left_clip ? c.state : c.aux_state;
        m.current_component = i;
        editor().dragged_item_index = 0;
        AttachedWires attached =
            collect_wires_at_terminal(format_terminal_name(id, left_clip ? terminal_mark::kUp : terminal_mark::kDown));
        fill_settings_panel(Surface::ExperimentArea, i);
        return editor_gesture::Clip{left_clip, start, std::move(attached)};
    }
    m.current_component = i;
    fill_settings_panel(Surface::ExperimentArea, i);
    // The multimeter's leads are handled by the move itself; it stretches nothing.
    AttachedWires attached = id == "多用表1" ? AttachedWires{} : collect_component_wires(id);
    return editor_gesture::ComponentMove{{x - x0, y - y0}, std::move(attached)};
}

void press_with_select_tool(int x, int y) {
    ModelState& m = model();
    EditorState& e = editor();
    set_panel_tabs(0);
    if (const int k = hit_test_arrow(x, y); k >= 1) {
        const Arrow& a = at1(m.arrows, k);
        e.gesture = editor_gesture::ArrowMove{k, {x - a.x, y - a.y}};
        return;
    }
    if (const int n = hit_test_annotation(x, y); n >= 1) {
        const Annotation& a = at1(m.annotations, n);
        e.gesture = editor_gesture::NoteMove{n, {x - a.x, y - a.y}};
        return;
    }
    // A press while a probe is held puts it down at the press point and starts no gesture.
    if (e.held_probe != 0) {
        put_down_held_probe(x, y);
        return;
    }
    if (m.multimeter_index >= 1) {
        // Probes 1 and 2 are picked up here, clearing the chosen wire; the hit test's result is
        // stored in held_probe either way.
        e.held_probe = hit_test_probe(m.multimeter_index, x, y);
        if (e.held_probe == 1 || e.held_probe == 2) {
            e.dragged_item_index = 0;
            fill_settings_panel(Surface::ExperimentArea, m.multimeter_index);
            return;
        }
    }
    // The pick receives the previously chosen wire, and its result replaces that choice even when
    // nothing is grabbed.
    WirePick pick = pick_wire_end(x, y, e.dragged_item_index);
    e.dragged_item_index = pick.chosen_wire;
    if (!std::holds_alternative<editor_gesture::None>(pick.grabbed)) {
        e.gesture = with_pan_snapshot(std::move(pick.grabbed));
        return;
    }
    // The highest index is searched first, so among overlapping parts the last one added is
    // grabbed.
    for (int i = static_cast<int>(m.components.size()); i >= 1; --i)
        if (hit_test_component_body(i, x, y) == 1) {
            e.gesture = grab_component(i, x, y);
            return;
        }
    // A press on empty canvas pans everything.
    e.gesture = editor_gesture::Pan{pan_snapshot()};
}
}  // namespace

// Any open note box is committed first. Every press stores its point as the origin for later
// moves, and the gesture is reset before the tool runs, so a tool that starts nothing leaves None.
void handle_canvas_left_press(int x, int y) {
    EditorState& e = editor();
    CanvasState& cs = canvas_state();
    e.annotation_typing = 0;
    commit_annotation_box();
    cs.arrow_start_x = x;
    cs.arrow_start_y = y;
    e.gesture = editor_gesture::None{};
    const std::string& tool = model().current_tool;
    if (tool == "导线") press_with_wire_tool(x, y);
    else if (tool == "删除元件及导线") press_with_delete_tool(x, y);
    else if (tool == "染色") press_with_paint_tool(x, y);
    else if (tool == "注释") open_note_box(x, y);
    else if (tool == "箭头") {
        set_panel_tabs(2);
        e.gesture = editor_gesture::NewArrow{};
    } else if (tool.empty()) press_with_select_tool(x, y);
    else place_component(x, y);
}
