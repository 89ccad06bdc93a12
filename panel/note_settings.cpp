/*
 * Keeps the note edit box's font and size in step with the face, size and styles chosen on the
 * note page. A choice writes panel_state().annotation_font and the pair of labels.
 * remeasure_and_fit then sets the box font and measures the box text with measure_annotation_box,
 * using the display canvas or, when there is none, a scratch ImageCanvas. If the box is visible it
 * is also resized. Text edits go through handle_annotation_box_text_changed, which measures and
 * resizes the box but leaves the model's padding, line height and caret point alone.
 */
#include "panel/note_settings.h"

#include <QFont>
#include <QFontInfo>
#include <QListWidget>
#include <QScrollBar>
#include <algorithm>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

#include "model/model_state.h"
#include "panel/panel_state.h"
#include "panel/panel_widgets.h"
#include "platform/canvas_widget.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/text.h"

namespace {

QWidget* note_box() { return control(ctl::实物注释编辑框); }

// The note box's text with its line breaks as CR LF, as notes store them.
std::string note_box_text() {
    QWidget* box = note_box();
    QString t;
    if (auto* pe = qobject_cast<QPlainTextEdit*>(box)) t = pe->toPlainText();
    else if (auto* te = qobject_cast<QTextEdit*>(box)) t = te->toPlainText();
    else return widget_text(box);
    // Reducing CR LF to LF first means the second replace makes every break exactly one CR LF:
    // "a\r\nb\nc" becomes "a\r\nb\r\nc" with no "\r\r\n".
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return t.toStdString();
}

QFont qfont_from(const Font& f) {
    QFont q(substitute_font_family(QString::fromStdString(f.face_name)));
    // A size of zero or less falls back to 9 points.
    q.setPointSize(f.size > 0 ? f.size : 9);
    q.setBold(f.bold != 0);
    q.setItalic(f.italic != 0);
    q.setUnderline(f.underline != 0);
    return q;
}

void apply_font_to_box() {
    if (QWidget* box = note_box()) box->setFont(qfont_from(panel_state().annotation_font));
}

// Measures again with the new font; when the box is being typed in, resizes it and keeps the caret.
void remeasure_and_fit() {
    ModelState& m = model();
    PanelState& p = panel_state();
    apply_font_to_box();
    auto* area = control<CanvasWidget>(ctl::显示画板);
    ImageCanvas scratch;
    // Without the display area the measuring still happens, on a local ImageCanvas that lives only
    // for this call.
    Canvas& canvas = area ? static_cast<Canvas&>(area->canvas()) : static_cast<Canvas&>(scratch);
    // Box width and height go into panel_state; padding and line height go into the model.
    measure_annotation_box(note_box_text(), canvas, p.annotation_font, p.note_box_width, p.note_box_height,
                           m.note_text_padding, m.note_line_height);
    QWidget* box = note_box();
    // A hidden box only gets its size stored; the resize, focus and caret work happen only while
    // it is shown.
    if (!box || !box->isVisible()) return;
    box->resize(p.note_box_width, p.note_box_height);
    box->setFocus();
    // The first character's place is measured with the caret at the start; typing then goes on
    // where it stopped.
    auto measure = [](auto* edit) {
        // The caret is saved and restored, so the user's position and selection survive; only the
        // rectangle at position 0 is kept.
        const QTextCursor typing = edit->textCursor();
        QTextCursor c = typing;
        c.setPosition(0);
        edit->setTextCursor(c);
        const QRect caret = edit->cursorRect();
        edit->setTextCursor(typing);
        return caret;
    };
    QRect caret;
    if (auto* pe = qobject_cast<QPlainTextEdit*>(box)) caret = measure(pe);
    else if (auto* te = qobject_cast<QTextEdit*>(box)) caret = measure(te);
    // If the box is neither edit type, caret stays a default QRect and caret_point becomes (0, 0).
    m.caret_point = Point{caret.left(), caret.top()};
}

void toggle_list(QListWidget* list, QWidget* label) {
    if (!list || !label) return;
    list->setFocus();
    if (list->isHidden()) {
        // Below the label, kept inside the panel.
        const int room = list->parentWidget() ? list->parentWidget()->width() - list->width() - 2 : label->x();
        // Example: a label at x 57 in a 195-wide group with a 150-wide list gives room 43, so x =
        // clamp(47, 2, 43) = 43. std::max keeps clamp's upper bound from falling below 2.
        list->move(std::clamp(label->x() - 10, 2, std::max(2, room)), label->y() + label->height());
        list->raise();
        list->show();
        list->setFocus();
    } else {
        list->hide();
    }
}

void hide_pair(PanelPair base) {
    for (QWidget* w : {small_control(base), large_control(base)})
        if (w) w->hide();
}

// Flips one style: both labels of the pair show "是"/"否" and the font follows.
void toggle_style(const std::string& caption, PanelPair label_base, int Font::*attribute) {
    // "否" turns the style on; any other caption turns it off.
    const bool on = caption == "否";
    set_pair_text(label_base, on ? "是" : "否");
    panel_state().annotation_font.*attribute = on ? 1 : 0;
    remeasure_and_fit();
}

// A note's edit box is a widget, which takes no side beyond this; a note of millions of lines
// from a file would otherwise overflow the sum.
int note_box_side(long long pixels) { return static_cast<int>(std::min<long long>(pixels, QWIDGETSIZE_MAX)); }

}  // namespace

// A trailing CR LF counts as one more line, so the box has room for the empty line after it.
void measure_annotation_box(const std::string& text, Canvas& canvas, const Font& font, int& width, int& height,
                            int& padding, int& line_height) {
    canvas.set_font(font);
    // padding is the width of "aaa" in the new font; for empty text it is the whole width.
    padding = canvas.text_width("aaa");
    line_height = canvas.text_height("f");
    if (text.empty()) {
        width = padding;
        height = line_height + 8;
        return;
    }
    std::vector<std::string> lines;
    size_t start = 0;
    // Lines are split at each CR LF, and a lone LF stays inside its line. A trailing CR LF ends
    // the loop without pushing an empty line, which the ends_with_break count below makes up for.
    while (start < text.size()) {
        const size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    // Example: "ab\r\ncd\r\n" splits into two lines and ends with a break, so k is 3 and height is
    // 3 × line_height + 8.
    const bool ends_with_break = text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0;
    int k = lines.empty() ? 1 : static_cast<int>(lines.size());
    if (ends_with_break) k = lines.empty() ? 2 : static_cast<int>(lines.size()) + 1;
    height = note_box_side(static_cast<long long>(line_height) * k + 8);
    const std::string* longest = nullptr;
    for (const std::string& l : lines)
        if (!longest || gbk_byte_length(l) > gbk_byte_length(*longest)) longest = &l;
    // If the longest line is empty, as with text made only of breaks, the width is padding alone.
    width = (longest && !longest->empty()) ? note_box_side(static_cast<long long>(canvas.text_width(*longest)) + padding)
                                           : padding;
}

const Font& annotation_box_font() { return panel_state().annotation_font; }

void toggle_font_name_list(QListWidget* list, QWidget* label) {
    // The list is filled only when it is about to open, with the face shown on the label as the
    // current one.
    if (list && label && list->isHidden()) fill_font_name_list(list, widget_text(label));
    toggle_list(list, label);
}

void fill_font_name_list(QListWidget* list, const std::string& current) {
    list->clear();
    for (const QString& name : font_choices(QString::fromStdString(current))) {
        auto* item = new QListWidgetItem(name, list);
        // Each face shows itself, at the size of the list.s own text.
        QFont face(substitute_font_family(name));
        // Every row uses the pixel size of the list's own font, so rows stay alike whatever each
        // face's nominal size is.
        face.setPixelSize(QFontInfo(list->font()).pixelSize());
        item->setFont(face);
    }
    list->setCurrentRow(0);
    list->scrollToTop();
    // Wide enough for the longest name, as far as the panel allows.
    QWidget* parent = list->parentWidget();
    const int wanted = list->sizeHintForColumn(0) + 2 * list->frameWidth() + list->verticalScrollBar()->sizeHint().width() + 4;
    const int room = parent ? parent->width() - 4 : wanted;
    // The width is clamped between the smaller of the current width and room, and room. Example:
    // wanted 300, panel 195 (room 191), list 126 gives 191; wanted 100 stays at 126.
    list->resize(std::clamp(wanted, std::min(list->width(), room), room), list->height());
}
void toggle_font_size_list(QListWidget* list, QWidget* label) { toggle_list(list, label); }

void apply_annotation_font_name(QListWidget* list) {
    // With no current item nothing changes and the list stays open.
    if (!list || !list->currentItem()) return;
    const std::string name = list->currentItem()->text().toStdString();
    panel_state().annotation_font.face_name = name;
    // set_pair_text updates the label in both the small and large panel copies.
    set_pair_text(ctl::实物字体名标签, name);
    remeasure_and_fit();
    hide_pair(ctl::实物字体名列表框);
}

void apply_annotation_font_size(QListWidget* list) {
    if (!list || !list->currentItem()) return;
    const int size = static_cast<int>(list->currentItem()->text().toDouble());
    if (size <= 0) return;
    panel_state().annotation_font.size = size;
    set_pair_text(ctl::实物字体大小标签, std::to_string(size));
    remeasure_and_fit();
    hide_pair(ctl::实物字体大小列表框);
}

void toggle_annotation_bold(const std::string& caption) { toggle_style(caption, ctl::粗体标签, &Font::bold); }
void toggle_annotation_italic(const std::string& caption) { toggle_style(caption, ctl::倾斜标签, &Font::italic); }
void toggle_annotation_underline(const std::string& caption) { toggle_style(caption, ctl::下划线标签, &Font::underline); }

// Unlike remeasure_and_fit, padding and line height go to locals here, so the model's values and
// the caret point are untouched and the box is not refocused.
void handle_annotation_box_text_changed() {
    PanelState& p = panel_state();
    auto* area = control<CanvasWidget>(ctl::显示画板);
    ImageCanvas scratch;
    Canvas& canvas = area ? static_cast<Canvas&>(area->canvas()) : static_cast<Canvas&>(scratch);
    int padding = 0, line_height = 0;
    measure_annotation_box(note_box_text(), canvas, p.annotation_font, p.note_box_width, p.note_box_height, padding,
                           line_height);
    if (QWidget* box = note_box()) box->resize(p.note_box_width, p.note_box_height);
}
