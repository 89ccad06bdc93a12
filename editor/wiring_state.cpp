/*
 * Keeps state that depends on wiring in step after wires change, and stores notes typed in the
 * note box. refresh_wiring_dependent_state walks every component. A double-range meter whose up
 * terminal is on no wire goes back to range 0, and for the current component the panel's
 * description, range and wiring locks are rewritten. commit_annotation_box turns the visible note
 * box's non-blank text into an Annotation, redraws and pushes an undo snapshot. The hint-box
 * handlers commit any note first, then the double click toggles hint_hidden.
 */
#include "editor/wiring_state.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextEdit>

#include "editor/editor_controls.h"
#include "editor/editor_state.h"
#include "editor/wire_queries.h"
#include "model/meter_ranges.h"
#include "model/model_state.h"
#include "model/undo_snapshot.h"
#include "panel/component_descriptions.h"
#include "panel/note_settings.h"
#include "panel/number_text.h"
#include "panel/panel_widgets.h"
#include "panel/settings_panel.h"
#include "platform/canvas_widget.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "render/experiment_area.h"
#include "render/status_text.h"

namespace {
// Writes a double-range meter's range into the panel row that shows it.
void show_meter_range(const Component& meter) {
    const MeterForms& f = *meter_forms(meter.kind);
    // The row is chosen by the member the meter's forms use for its range: rated_current_or_range
    // selects one box, and any other member selects the other.
    const PanelPair box = f.range_field == &Component::rated_current_or_range ? ctl::额流编辑框 : ctl::额压编辑框;
    set_pair_text(box, number_text(meter.*f.range_field));
}

Font font_of(const QFont& f) {
    Font out;
    out.bold = f.bold() ? 1 : 0;
    out.italic = f.italic() ? 1 : 0;
    out.underline = f.underline() ? 1 : 0;
    out.strikeout = f.strikeOut() ? 1 : 0;
    // Qt reports -1 as the point size of a font sized in pixels; any size of 0 or below falls back
    // to 9.
    out.size = f.pointSize() > 0 ? f.pointSize() : 9;
    out.face_name = f.family().toStdString();
    // The box may show the chosen face through an installed stand-in; the note names the face chosen.
    const std::string& chosen = annotation_box_font().face_name;
    if (substitute_font_family(QString::fromStdString(chosen)) == f.family()) out.face_name = chosen;
    return out;
}
}  // namespace

void refresh_wiring_dependent_state() {
    ModelState& m = model();
    for (int i = 1; i <= static_cast<int>(m.components.size()); ++i) {
        Component& c = at1(m.components, i);
        const bool current = i == m.current_component;
        if (is_double_range_meter(c) && is_terminal_wired(format_terminal_name(c.id_name, terminal_mark::kUp)) == 0) {
            select_range(c, 0);
            if (current) {
                set_pair_text(ctl::说明标签, unwired_meter_description(c.kind));
                show_meter_range(c);
            }
        }
        if (current) apply_wiring_locks(c, is_component_wired(c.id_name) == 1);
    }
}

void commit_annotation_box() {
    auto* box = control<QPlainTextEdit>(kNoteBoxName);
    // A missing or hidden box returns at once, and the box is hidden before storing, so repeated
    // calls from tool changes store a note only once.
    if (!box || !box->isVisible()) return;
    box->hide();
    ModelState& m = model();
    QString text = box->toPlainText();
    QString bare = text;
    // Text made only of ASCII spaces and ideographic spaces (U+3000) counts as blank and is
    // dropped, though the box is still emptied. Line breaks are not removed, so text of only
    // newlines is stored.
    bare.remove(QChar(' ')).remove(QChar(0x3000));
    if (!bare.isEmpty()) {
        Annotation a;
        // Example: a 300×60 box at (200,150) with caret_point (4,2) and padding 6 gives a note at
        // (204,152), width 298 and height 52.
        a.x = box->x() + m.caret_point.x;
        a.y = box->y() + m.caret_point.y;
        a.width = box->width() - m.note_text_padding + m.caret_point.x;
        a.height = box->height() - 8;
        a.text_padding = m.note_text_padding;
        a.line_height = m.note_line_height;
        a.font = font_of(box->font());
        a.colour = m.current_colour;
        // Line breaks are stored as CRLF, the same form the hint box's text is converted to below.
        a.text = text.replace(QStringLiteral("\n"), QStringLiteral("\r\n")).toStdString();
        m.annotations.push_back(a);
        render_experiment_area(AreaCompose::RedrawOnly);
        push_undo_snapshot();
    }
    box->setPlainText(QString());
}

void handle_hint_box_left_press() {
    editor().annotation_typing = 0;
    commit_annotation_box();
}

void handle_hint_box_double_click() {
    if (CanvasWidget* canvas = experiment_canvas()) canvas->setFocus();
    editor().annotation_typing = 0;
    commit_annotation_box();
    ModelState& m = model();
    QWidget* marker = control(ctl::提示状态标签);
    // Showing the hint again gives the usage hint while there are no wires, otherwise
    // status_message. Hiding it shows the marker and re-filters the hint box's current text with
    // filter_circuit_hint.
    if (m.hint_hidden != 0) {
        set_hint_text(m.wires.empty() ? m.usage_hint_text : m.status_message);
        m.hint_hidden = 0;
        if (marker) marker->hide();
    } else {
        m.hint_hidden = 1;
        if (marker) marker->show();
        std::string current;
        if (auto* hint = control<QTextEdit>(kHintBoxName)) current = hint->toPlainText().replace("\n", "\r\n").toStdString();
        set_hint_text(filter_circuit_hint(1, current));
    }
}
