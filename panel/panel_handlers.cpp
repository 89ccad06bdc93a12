/*
 * Wires mouse events to actions on the component page, the note and arrow page headings, the
 * colour strips and the controls outside the panel. Most press handlers act only for the left
 * button, and mouse moves show hints and often cancel a pending canvas operation through
 * panel_hooks(). Handlers that change the current component first check that current_component is
 * a valid 1-based index into the components. Picking a colour reads a pixel of
 * colour_strip_picture, stores it in the model and updates the wire bar, the note box text and the
 * arrow samples.
 */
#include "panel/panel_handlers.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "model/model_state.h"
#include "model/undo_snapshot.h"
#include "panel/arrow_settings.h"
#include "panel/note_settings.h"
#include "panel/panel_hooks.h"
#include "panel/panel_pages.h"
#include "panel/panel_pictures.h"
#include "panel/panel_state.h"
#include "panel/panel_widgets.h"
#include "panel/row_openers.h"
#include "panel/settings_panel.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/settings_store.h"
#include "render/experiment_area.h"

namespace {

constexpr const char* kPanelSizeHint = "双击设置面板最上面的棕色标签可切换设置面板大小。";


// Both the button and the enabled state are checked when the event arrives, not when the handler
// is connected.
void on_left_press(QWidget* w, std::function<void()> f) {
    on_event(w, QEvent::MouseButtonPress, [w, f](QEvent* e) {
        // A locked box opens nothing, whatever the windowing system delivers.
        if (is_left_button(e) && w->isEnabled()) f();
    });
}

void on_move(QWidget* w, std::function<void()> f) {
    on_event(w, QEvent::MouseMove, [f](QEvent*) { f(); });
}

void cancel_canvas() { panel_hooks().cancel_pending_canvas_operation(); }

void toggle_panel_size_if_available() { panel_hooks().toggle_panel_size(); }

// A non-mouse event gives (0, 0).
QPoint event_pos(QEvent* e) {
    auto* me = dynamic_cast<QMouseEvent*>(e);
    return me ? me->position().toPoint() : QPoint();
}

void connect_strip(QWidget* strip) {
    on_event(strip, QEvent::MouseButtonPress, [](QEvent* e) {
        if (!is_left_button(e)) return;
        const QPoint p = event_pos(e);
        // pick_colour_from_strip treats the position as a pixel of colour_strip_picture and
        // ignores positions outside it.
        pick_colour_from_strip(p.x(), p.y());
    });
}

}  // namespace

void connect_component_page(int large) {
    struct Row {
        const char* caption;
        const char* box;
        void (*open)();
    };
    const Row rows[] = {{"电压标签", "电压编辑框", open_voltage_row_dialog},
                        {"电阻标签", "电阻值编辑框", open_resistance_row_dialog},
                        {"额压标签", "额压编辑框", open_rated_voltage_row_dialog},
                        {"额流标签", "额流编辑框", open_rated_current_row_dialog},
                        {"触点位标签", "触点位编辑框", open_state_row_dialog}};
    for (const Row& r : rows) {
        // The box is looked up once, when the handler is connected, and captured by the caption's
        // handler.
        QWidget* box = panel_control(r.box, large);
        // A caption opens only while the box of its own size is enabled.
        on_event(panel_control(r.caption, large), QEvent::MouseButtonPress, [box, r](QEvent* e) {
            if (is_left_button(e) && box && box->isEnabled()) r.open();
        });
        on_left_press(box, r.open);
    }
    on_left_press(panel_control("名称编辑框", large), open_rename_dialog);
    on_left_press(panel_control("类别编辑框", large), open_category_dialog);
    // A release on these two also flips the polarity, on top of the press that opens the row
    // dialog above.
    for (const char* base : {"触点位标签", "触点位编辑框"})
        on_event(panel_control(base, large), QEvent::MouseButtonRelease, [](QEvent* e) {
            if (is_left_button(e)) toggle_contact_polarity();
        });

    QWidget* values_box = panel_control("实物问对框", large);
    on_event(values_box, QEvent::MouseButtonDblClick, [](QEvent*) { toggle_params_hidden(); });
    // The hint shows only while values_box_picture is nonzero and the label really holds a
    // picture.
    on_move(values_box, [values_box] {
        // Whoever emptied the panel may have cleared the picture without telling the panel.
        auto* label = qobject_cast<QLabel*>(values_box);
        if (panel_state().values_box_picture != 0 && label && !label->pixmap().isNull())
            show_hint("√图标代表元件可隐藏参数处于显示状态，双击可切换成？图标。\r\n"
                      "？图标代表元件可隐藏参数处于隐藏状态，双击可切换成√图标。");
    });

    QWidget* heading = panel_control("元件设置标签", large);
    on_event(heading, QEvent::MouseButtonDblClick, [](QEvent*) { toggle_panel_size_if_available(); });
    on_move(heading, [] {
        cancel_canvas();
        show_hint(kPanelSizeHint);
    });

    for (const char* base : {"名称标签", "类别标签", "电压标签", "触点位标签", "额压标签", "额流标签", "元件说明标签",
                             "说明标签", "元件设置分组框"}) {
        // The small voltage caption and the large description keep the pointer's operation.
        if ((!large && std::string(base) == "电压标签") || (large && std::string(base) == "说明标签")) continue;
        on_move(panel_control(base, large), cancel_canvas);
    }
    // In the small panel only, a right-button release on the resistance caption cancels the
    // pending canvas operation.
    if (!large)
        on_event(panel_control("电阻标签", 0), QEvent::MouseButtonRelease, [](QEvent* e) {
            auto* me = dynamic_cast<QMouseEvent*>(e);
            if (me && me->button() == Qt::RightButton) cancel_canvas();
        });

    // The large component strip's press belongs to the editor, which only picks the colour too.
    connect_strip(panel_control("实物元件彩条框", large));
    on_move(panel_control("实物元件彩条框", large), show_colour_strip_hint);
}

void connect_page_heading_and_strip(int large, const char* heading, const char* strip) {
    // The note and arrow pages' headings: hint and size switch, without cancelling.
    on_move(panel_control(heading, large), [] { show_hint(kPanelSizeHint); });
    on_event(panel_control(heading, large), QEvent::MouseButtonDblClick,
             [](QEvent*) { toggle_panel_size_if_available(); });
    connect_strip(panel_control(strip, large));
}

void toggle_contact_polarity() {
    ModelState& m = model();
    // Nothing happens unless the small state box is enabled and current_component is in the range
    // 1 to components.size().
    if (!small_enabled(ctl::触点位编辑框) || m.current_component < 1 || m.current_component > static_cast<int>(m.components.size()))
        return;
    Component& comp = at1(m.components, m.current_component);
    // Only the kinds "电源" and "二极管" have a polarity to flip.
    if (comp.kind != "电源" && comp.kind != "二极管") return;
    if (QWidget* canvas = control(ctl::显示画板)) canvas->setFocus();
    // "┼" becomes "─" with aux_state 1; any other text becomes "┼" with aux_state 0.
    if (small_text(ctl::触点位编辑框) == "┼") {
        set_pair_text(ctl::触点位编辑框, "─");
        comp.aux_state = 1;
    } else {
        set_pair_text(ctl::触点位编辑框, "┼");
        comp.aux_state = 0;
    }
    // The redraw and the undo snapshot both come after the state change, so the snapshot holds the
    // new polarity.
    render_experiment_area(AreaCompose::RedrawOnly);
    push_undo_snapshot();
}

void toggle_params_hidden() {
    ModelState& m = model();
    if (m.current_component < 1 || m.current_component > static_cast<int>(m.components.size())) return;
    Component& comp = at1(m.components, m.current_component);
    const std::string& k = comp.kind;
    // These kinds cannot hide parameters: they are forced shown, the picture is reset to 1, and
    // the panel is not refilled.
    if (k == "开关" || k == "双掷" || k == "接线柱" || k == "多用表" || k == "电热烧瓶") {
        set_values_box_picture(1);
        comp.params_hidden = 0;
        return;
    }
    comp.params_hidden = comp.params_hidden == 0 ? 1 : 0;
    // The panel is refilled so the change shows in it.
    fill_settings_panel(Surface::ExperimentArea, m.current_component);
}

void scroll_component_box() {
    ModelState& m = model();
    if (QWidget* canvas = control(ctl::显示画板)) canvas->setFocus();
    QWidget* label = control(ctl::实物上下标签);
    // There are only two positions, top (0) or the last page. Example: 30 in total with 12 buttons
    // gives an offset of 18; the arrow picture flips to match.
    if (m.component_box_offset != 0) {
        m.component_box_offset = 0;
        set_label_picture(label, scroll_triangle_picture(false));
    } else {
        m.component_box_offset = m.component_box_total - panel_hooks().component_box_button_count();
        set_label_picture(label, scroll_triangle_picture(true));
    }
    panel_hooks().refresh_component_box_buttons();
}

void select_wire_tool_from_colour_bar() {
    if (auto* b = control<QAbstractButton>(ctl::实物_导线)) b->setChecked(true);
    // Note typing is stopped before the other tools are unchecked and the wire tool is selected.
    panel_hooks().stop_annotation_typing();
    for (const char* name : {"实物_选择", "实物_删除"})
        if (auto* b = control<QAbstractButton>(QString::fromUtf8(name))) b->setChecked(false);
    panel_hooks().uncheck_component_box_buttons();
    panel_hooks().select_wire_tool();
}

void pick_colour_from_strip(int x, int y) {
    ModelState& m = model();
    const QImage strip = colour_strip_picture(m.panel_large);
    if (!strip.valid(x, y)) return;
    // The pixel is converted to the model's BGR form before it is stored.
    m.current_colour = bgr_from_colour(QColor(strip.pixel(x, y)));
    if (QWidget* bar = control(ctl::实物导线标签)) {
        bar->setAutoFillBackground(true);
        QPalette p = bar->palette();
        p.setColor(QPalette::Window, colour_from_bgr(m.current_colour));
        bar->setPalette(p);
    }
    if (QWidget* box = control(ctl::实物注释编辑框)) {
        QPalette p = box->palette();
        p.setColor(QPalette::Text, colour_from_bgr(m.current_colour));
        box->setPalette(p);
    }
    // The wire, note and arrow tools keep the new colour for what they draw next; any other tool
    // switches to "染色" and its buttons are unchecked.
    if (m.current_tool != "导线" && m.current_tool != "注释" && m.current_tool != "箭头") {
        m.current_tool = "染色";
        for (const char* name : {"实物_选择", "实物_删除", "实物_导线"})
            if (auto* b = control<QAbstractButton>(QString::fromUtf8(name))) b->setChecked(false);
        panel_hooks().uncheck_component_box_buttons();
        panel_hooks().select_paint_tool();
    }
    // The arrow samples are redrawn with the new current colour.
    draw_arrow_samples(false);
}

void show_colour_strip_hint() {
    const std::string& tool = model().current_tool;
    if (tool == "导线") show_hint("当导线按钮处于按下状态时，点击右下角彩条可画相应色彩导线。");
    else if (tool == "注释") show_hint("当注释按钮处于按下状态时，点击右下角彩条可输入相应色彩文字注释。");
    else if (tool == "箭头") show_hint("当箭头按钮处于按下状态时，点击右下角彩条可画相应色彩箭头。");
    else
        show_hint("颜料刷子用法：导线按钮、注释按钮、箭头按钮均未按下时用刷子尖点击彩条取色，再用刷子点击现有的导线、注释、"
                  "箭头可更改其颜色。\r\n取消颜料刷子：在实验区右击鼠标可切换到选择工具。");
}

void connect_outside_controls() {
    on_event(control(ctl::实物导线标签), QEvent::MouseButtonPress, [](QEvent* e) {
        if (is_left_button(e)) select_wire_tool_from_colour_bar();
    });
    on_event(control(ctl::实物上下标签), QEvent::MouseButtonPress, [](QEvent* e) {
        if (is_left_button(e)) scroll_component_box();
    });
    for (const char* name : {"元件箱顶标签", "元件箱底标签", "工具箱底标签", "实物_删除"})
        on_move(control(QString::fromUtf8(name)), cancel_canvas);
    QWidget* note_box = control(ctl::实物注释编辑框);
    // Whichever edit type the note box is, each text change re-measures and resizes it.
    if (auto* pe = qobject_cast<QPlainTextEdit*>(note_box))
        QObject::connect(pe, &QPlainTextEdit::textChanged, pe, [] { handle_annotation_box_text_changed(); });
    else if (auto* te = qobject_cast<QTextEdit*>(note_box))
        QObject::connect(te, &QTextEdit::textChanged, te, [] { handle_annotation_box_text_changed(); });
}

// Gives 1 only when the value read for XSDMB is empty, and 0 for any other text.
int stored_panel_large() { return SettingsStore::read(QStringLiteral("XSDMB"), QStringLiteral("1")).isEmpty() ? 1 : 0; }
