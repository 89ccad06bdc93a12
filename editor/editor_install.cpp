/*
 * Wires the experiment editor to the main window's controls and hands its routines to the settings
 * panel and the renderer through their hook tables. Canvas mouse callbacks are translated into the
 * editor's press, move, release, double-click and wheel handlers. Text-box clicks reach the editor
 * through an event filter that lets the box still handle them. Hover cancelling is attached to the
 * window and to a fixed set of controls around the canvas. install_editor_hooks runs first, so the
 * panel and the renderer can call into the editor before any canvas event arrives.
 */
#include "editor/editor_install.h"

#include <QAbstractButton>
#include <QEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <variant>

#include "editor/attached_wires.h"
#include "editor/canvas_handlers.h"
#include "editor/editor_controls.h"
#include "editor/editor_state.h"
#include "editor/hover_cancel.h"
#include "editor/tool_box.h"
#include "editor/wire_queries.h"
#include "editor/wiring_state.h"
#include "panel/panel_hooks.h"
#include "platform/canvas_widget.h"
#include "platform/controls.h"
#include "render/render_hooks.h"

namespace {
// Forwards presses and double clicks of a text box's viewport to the editor.
class ClickForwarder : public QObject {
public:
    ClickForwarder(QObject* parent, std::function<void()> left_press, std::function<void()> double_click,
                   std::function<void()> right_press)
        : QObject(parent), left_press_(std::move(left_press)), double_click_(std::move(double_click)),
          right_press_(std::move(right_press)) {}
    // Only reports clicks and never consumes them: returning false lets the text box still place
    // its caret and select text. A press calls at most one of the left and right callbacks, chosen
    // by the button. An empty std::function is skipped, so one forwarder can serve only the
    // callbacks a box needs.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress) {
            auto* m = static_cast<QMouseEvent*>(e);
            if (m->button() == Qt::LeftButton && left_press_) left_press_();
            if (m->button() == Qt::RightButton && right_press_) right_press_();
        } else if (e->type() == QEvent::MouseButtonDblClick && double_click_) {
            double_click_();
        }
        return false;
    }

private:
    // The forwarder is created with the text box as its QObject parent, so Qt deletes it along
    // with the box.
    std::function<void()> left_press_, double_click_, right_press_;
};

void connect_canvas(CanvasWidget* canvas) {
    // The button is a bit mask: bit 1 is the left button and bit 2 the right. When both bits are
    // set, only the left handler runs.
    canvas->on_press = [](const CanvasMouse& m) {
        if (m.button & 1) handle_canvas_left_press(m.x, m.y);
        else if (m.button & 2) handle_canvas_right_press();
    };
    canvas->on_move = [](const CanvasMouse& m) { handle_canvas_mouse_move(m.x, m.y, m.shift); };
    canvas->on_release = [](const CanvasMouse& m) {
        if (m.button & 1) handle_canvas_left_release(m.x, m.y, m.shift);
        else if (m.button & 2) handle_canvas_right_release(m.x, m.y);
    };
    // The second press of a double click arrives only as the double click: it places,
    // deletes or grabs nothing a second time. A right double click counts as a right press
    // so that its release finds the escape flag as usual.
    canvas->on_double_click = [](const CanvasMouse& m) {
        if (m.button & 1) handle_canvas_double_click(m.x, m.y);
        else if (m.button & 2) handle_canvas_right_press();
    };
    // Wheel notches and the Shift state go straight to the editor; the pointer position is not
    // used.
    canvas->on_wheel = [](const CanvasMouse& m) { handle_canvas_wheel(m.notches, m.shift); };
}

void connect_radio(const char* name, void (*handler)()) {
    // A radio that does not exist is skipped, so start-up also works without a window. The handler
    // takes no arguments, so the clicked flag is dropped.
    if (auto* b = control<QAbstractButton>(QString::fromUtf8(name)))
        QObject::connect(b, &QAbstractButton::clicked, b, [handler] { handler(); });
}
}  // namespace

void install_editor_hooks() {
    PanelHooks& h = panel_hooks();
    h.cancel_pending_canvas_operation = [] { cancel_pending_canvas_operation(); };
    h.select_wire_tool = [] { select_wire_tool(); };
    h.stop_annotation_typing = [] { editor().annotation_typing = 0; };
    h.select_paint_tool = [] { select_paint_tool(); };
    h.refresh_component_box_buttons = [] { refresh_component_box_buttons(); };
    // A fresh AttachedWires list is collected at each call, and the lift flag starts true every
    // time, so each panel-driven shift is handled as a new first step.
    h.move_terminal_wires = [](const std::string& terminal, int dx) {
        AttachedWires attached = collect_wires_at_terminal(terminal);
        bool probe_lift_pending = true;
        shift_terminal_wires(attached, terminal, dx, probe_lift_pending);
    };
    // The renderer reads this to learn whether a left-press gesture is still between its press and
    // its release: any alternative other than None counts.
    render_hooks().drag_under_way = [] { return !std::holds_alternative<editor_gesture::None>(editor().gesture); };
}

void install_experiment_editor() {
    install_editor_hooks();
    // Without a canvas widget, no mouse callbacks are connected; the radios and text boxes below
    // are still wired.
    if (CanvasWidget* canvas = experiment_canvas()) connect_canvas(canvas);
    connect_radio("实物_选择", &handle_select_radio_clicked);
    connect_radio("实物_删除", &handle_delete_radio_clicked);
    connect_radio("实物_导线", &select_wire_tool);

    if (auto* hint = control<QTextEdit>(kHintBoxName))
        hint->viewport()->installEventFilter(
            new ClickForwarder(hint, handle_hint_box_left_press, handle_hint_box_double_click, nullptr));
    if (auto* note = control<QPlainTextEdit>(kNoteBoxName)) {
        // With no context menu, a right press on the note box only reaches
        // handle_note_box_right_press through the filter below.
        note->setContextMenuPolicy(Qt::NoContextMenu);
        note->viewport()->installEventFilter(new ClickForwarder(note, nullptr, nullptr, handle_note_box_right_press));
    }

    cancel_canvas_operation_on_hover(main_window());
    // The pointer leaving the canvas over any of these controls cancels the canvas operation under
    // way. Names without a control give a null pointer, which the hover routine ignores.
    for (const char* name : {"工具箱顶标签", "实物_导线", "实物_选择", "实物工具条", "实物提示超级编辑框", "电压标签小"})
        cancel_canvas_operation_on_hover(control(QString::fromUtf8(name)));
    connect_large_panel_to_editor();
    refresh_component_box_buttons();
}

void connect_large_panel_to_editor() {
    // The large copy of the panel may not be built yet. Both routines accept a null widget, so
    // calling this early does nothing, and it can run again once the panel exists.
    cancel_canvas_operation_on_hover(control(ctl::说明标签.of(true)));
    cancel_canvas_operation_on_right_release(control(ctl::电阻标签大));
}
