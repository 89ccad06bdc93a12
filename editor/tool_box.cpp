/*
 * Switches the experiment area's current tool and brings the controls around it into line:
 * model().current_tool, the canvas and colour-strip cursors, the panel tab, the three tool radios,
 * the checked component-box clone and the hint text. Every handler that changes the tool first
 * clears annotation_typing and commits the note being typed, through start_tool or the same two
 * steps inline, so a half-typed note is stored or dropped before the tool changes. A component-box
 * clone's tag plus component_box_offset gives its 1-based entry in component_box_types; the click
 * handler and refresh_component_box_buttons both map tags this way.
 * cancel_pending_canvas_operation ends a wire in progress and most drag gestures.
 */
#include "editor/tool_box.h"

#include <QAbstractButton>
#include <QIcon>
#include <QPixmap>
#include <QToolButton>
#include <algorithm>

#include "editor/component_box_buttons.h"
#include "editor/editor_controls.h"
#include "editor/editor_state.h"
#include "editor/hint_texts.h"
#include "editor/wiring_state.h"
#include "model/canvas_state.h"
#include "model/component_box.h"
#include "model/model_state.h"
#include "model/names/one_based.h"
#include "platform/canvas_widget.h"
#include "platform/controls.h"
#include "platform/cursors.h"
#include "platform/dialogs.h"
#include "render/drawing_primitives.h"
#include "render/experiment_area.h"
#include "render/status_text.h"

namespace {
const char* const kSelectHint =
    "选择工具用途：用于选择或操作实验区元件、导线，也用于移动元件、导线、注释文字、箭头、整个实验区等。\r\n"
    "快速切换到选择工具：在实验区空白处右击鼠标可切换到选择工具并同时终止放置元件、连导线、删除等状态。";

void set_canvas_cursor(const QCursor& cursor) {
    if (CanvasWidget* c = experiment_canvas()) c->setCursor(cursor);
}

void set_component_strip_cursor(const QCursor& cursor) {
    set_panel_pair_cursor(ctl::实物元件彩条框, cursor);
}

// Each radio is set through its control name; all false leaves none of select, delete and wire
// checked, as when a component or the paint tool is chosen.
void set_tool_radios(bool select, bool erase, bool wire) {
    set_tool_button_checked(QStringLiteral("实物_选择"), select);
    set_tool_button_checked(QStringLiteral("实物_删除"), erase);
    set_tool_button_checked(QStringLiteral("实物_导线"), wire);
}

// A clone is checked exactly when its tag equals tag, so passing 0 unchecks every clone unless one
// carries tag 0. Auto-exclusivity is switched off around setChecked because Qt ignores unchecking
// the checked button of an auto-exclusive group; it is then restored to its former value.
void check_box_button_only(int tag) {
    for (QToolButton* b : component_box_clones()) {
        const bool exclusive = b->autoExclusive();
        b->setAutoExclusive(false);
        b->setChecked(clone_tag(b) == tag);
        b->setAutoExclusive(exclusive);
    }
}

// The note box is committed before current_tool changes; an empty tool name is the select tool.
void start_tool(const std::string& tool) {
    editor().annotation_typing = 0;
    commit_annotation_box();
    model().current_tool = tool;
}
}  // namespace

// Unlike select_pointer_tool, this leaves the radios as the click left them and gives the canvas
// keyboard focus.
void handle_select_radio_clicked() {
    start_tool("");
    set_canvas_cursor(standard_cursor(StandardCursor::Hand));
    if (CanvasWidget* c = experiment_canvas()) c->setFocus();
    set_panel_tabs(0);
    set_component_strip_cursor(paint_brush_cursor());
    check_box_button_only(0);
    set_hint_text(kSelectHint);
}

void select_wire_tool() {
    start_tool("导线");
    set_canvas_cursor(standard_cursor(StandardCursor::Cross));
    set_panel_tabs(0);
    set_component_strip_cursor(standard_cursor(StandardCursor::Cross));
    check_box_button_only(0);
    set_hint_text(kWireHint);
}

void handle_delete_radio_clicked() {
    start_tool("删除元件及导线");
    set_canvas_cursor(eraser_cursor());
    set_panel_tabs(0);
    set_component_strip_cursor(paint_brush_cursor());
    check_box_button_only(0);
    set_hint_text(kDeleteHint);
}

// Example: with component_box_offset 5, tag 2 maps to entry 7, the seventh type in the list. A tag
// below 1 or an entry outside the list returns before anything changes. Note and arrow tools
// switch to panel tab 1 or 2 and their own colour strip, then return before the hint text is set.
void handle_component_button_clicked(int tag) {
    ModelState& m = model();
    const int entry = tag + m.component_box_offset;
    if (tag < 1 || entry < 1 || entry > static_cast<int>(component_box_types.size())) return;
    m.current_tool = at1(component_box_types, entry);
    editor().annotation_typing = 0;
    commit_annotation_box();
    set_tool_radios(false, false, false);
    check_box_button_only(tag);
    if (m.current_tool == "注释") {
        set_panel_tabs(1);
        const QCursor text = standard_cursor(StandardCursor::Text);
        set_canvas_cursor(text);
        set_panel_pair_cursor(ctl::实物注释彩条框, text);
        return;
    }
    if (m.current_tool == "箭头") {
        set_panel_tabs(2);
        const QCursor cross = standard_cursor(StandardCursor::Cross);
        set_canvas_cursor(cross);
        set_panel_pair_cursor(ctl::实物箭头彩条框, cross);
        // Both arrow previews are redrawn with the current arrow type, colour, blade length and
        // shaft width; only the third drawing coordinate differs, 48 for the first preview and 90
        // for the second.
        const std::pair<const char*, int> previews[] = {{"实物箭头画板小", 48}, {"实物箭头画板大", 90}};
        for (const auto& [name, dx] : previews)
            if (auto* preview = control<CanvasWidget>(name)) {
                draw_arrow(preview->canvas(), m.arrow_type, m.current_colour, m.arrow_blade_length,
                           m.arrow_shaft_width, 0, 16, dx, 0);
                preview->update();
            }
        return;
    }
    set_canvas_cursor(standard_cursor(StandardCursor::Cross));
    set_panel_tabs(0);
    set_component_strip_cursor(paint_brush_cursor());
    set_hint_text(m.usage_hint_text);
}

// Called without a click. It checks the select radio itself and shows the circuit hint filtered by
// hint_hidden, not the select hint.
void select_pointer_tool() {
    start_tool("");
    set_canvas_cursor(standard_cursor(StandardCursor::Hand));
    set_panel_tabs(0);
    set_component_strip_cursor(paint_brush_cursor());
    set_tool_radios(true, false, false);
    check_box_button_only(0);
    set_hint_text(filter_circuit_hint(model().hint_hidden, model().status_message));
}

// The clone with tag 1 is checked by tag, not by type, so component_box_offset is not consulted
// here.
void reset_tool_box() {
    model().current_tool = "电源";
    set_canvas_cursor(standard_cursor(StandardCursor::Cross));
    set_panel_tabs(0);
    set_component_strip_cursor(paint_brush_cursor());
    set_tool_radios(false, false, false);
    check_box_button_only(1);
    set_hint_text(model().usage_hint_text);
}

// A colour pick leaves the wire, note and arrow tools in place, since each of those takes
// current_colour when it creates its item. Any other tool becomes the paint tool.
void select_paint_tool() {
    ModelState& m = model();
    if (m.current_tool == "导线" || m.current_tool == "注释" || m.current_tool == "箭头") return;
    m.current_tool = "染色";
    set_canvas_cursor(paint_brush_cursor());
    set_tool_radios(false, false, false);
    check_box_button_only(0);
}

// Each clone is connected again on every refresh. A clone whose entry falls outside the list is
// skipped and keeps its picture and checked state. Otherwise it is checked when its type equals
// current_tool, so after the offset changes the check follows the type to whichever clone now
// shows it.
void refresh_component_box_buttons() {
    const ModelState& m = model();
    for (QToolButton* b : component_box_clones()) {
        connect_component_box_button(b);
        const int entry = clone_tag(b) + m.component_box_offset;
        if (entry < 1 || entry > static_cast<int>(component_box_types.size())) continue;
        const std::string type = at1(component_box_types, entry);
        show_component_box_picture(b, type);
        const bool exclusive = b->autoExclusive();
        b->setAutoExclusive(false);
        b->setChecked(type == m.current_tool);
        b->setAutoExclusive(exclusive);
    }
}

// held_probe is always cleared. A wire in progress loses its draft points and start terminal, then
// meter ranges and panel locks are brought up to date before the area is redrawn.
void cancel_pending_canvas_operation() {
    using namespace editor_gesture;
    EditorState& e = editor();
    CanvasState& cs = canvas_state();
    e.held_probe = 0;
    if (cs.wire_in_progress == 1) {
        cs.wire_in_progress = 0;
        e.wire_start_terminal.clear();
        cs.wire_draft_points.clear();
        refresh_wiring_dependent_state();
        render_experiment_area(AreaCompose::RedrawOnly);
    }
    // Slider, clip, arrow and note drags go on to their release; the others end here.
    if (const auto* bend = std::get_if<BendPoint>(&e.gesture); bend && bend->dragged_wire_end_flag)
        e.dragged_item_index = 0;
    const bool goes_on = std::holds_alternative<Slider>(e.gesture) || std::holds_alternative<Clip>(e.gesture) ||
                         std::holds_alternative<ArrowMove>(e.gesture) || std::holds_alternative<NoteMove>(e.gesture);
    if (goes_on) return;
    // Every other gesture is reset to None, and redraw_after_drag repaints the area.
    e.gesture = None{};
    redraw_after_drag();
}

// After the message is dismissed, the tool returns to select, which unchecks every component
// clone.
void show_placement_limit_message(const std::string& text) {
    dialogs().message_box(QString::fromStdString(text), QStringLiteral("提示："), MsgIcon::Information, MsgButtons::Ok);
    select_pointer_tool();
}
