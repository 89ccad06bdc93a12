/*
 * Writes and reads the text of labels, line edits, buttons and text edits through one pair of
 * routines, picking the kind with qobject_cast. A label marked by fit_text_to_label keeps its
 * starting point size and visible height as dynamic properties. Each later set_widget_text shrinks
 * its font again from that size until the wrapped text fits. A widget of another kind is left
 * unchanged by writing and reads as an empty string.
 */
#include "platform/control_text.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <algorithm>

namespace {

// Dynamic property names. A label without kFitPoints never has its font changed.
const char* const kFitPoints = "el_fit_points";
const char* const kFitHeight = "el_fit_height";
constexpr double kSmallestPoints = 6.0;

// Lays the text out with the label's alignment and word wrap in a box 1<<20 pixels tall, so the
// measured height is never cut short, then compares it with the room.
bool text_fits(const QLabel* l, const QFont& f) {
    QRect room = l->contentsRect();
    // The visible height counts from the label's top. With visible_height 100 and contents
    // starting at y 2, at most 98 rows are used.
    room.setHeight(std::min(room.height(), l->property(kFitHeight).toInt() - room.y()));
    const QRect need = QFontMetrics(f).boundingRect(QRect(room.x(), room.y(), room.width(), 1 << 20),
                                                    static_cast<int>(l->alignment()) | Qt::TextWordWrap, l->text());
    return need.height() <= room.height() && need.width() <= room.width();
}

// The panel's fixed descriptions were written for a bitmap face of exactly 12 px; the faces
// standing in for it run wider and taller, so long texts would lose their last lines.
void fit_font(QLabel* l) {
    const QVariant points = l->property(kFitPoints);
    if (!points.isValid()) return;
    QFont f = l->font();
    // Tries half-point steps: from 9 it tries 9, 8.5 … 6. When none fits, f keeps the last size
    // tried, 6. A start below 6 tries nothing and leaves the font as it was.
    for (double p = points.toDouble(); p >= kSmallestPoints; p -= 0.5) {
        f.setPointSizeF(p);
        if (text_fits(l, f)) break;
    }
    l->setFont(f);
}

}  // namespace

void set_widget_text(QWidget* w, const std::string& utf8) {
    if (!w) return;
    QString t = QString::fromStdString(utf8);
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setText(t);
        // Puts the cursor at the start, so a long text shows its beginning.
        e->setCursorPosition(0);
        return;
    }
    // Line edits take the text as it is. Other kinds get CR LF turned into one LF, so each pair
    // breaks the line once.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (auto* l = qobject_cast<QLabel*>(w)) {
        l->setText(t);
        fit_font(l);
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(t);
    else if (auto* pe = qobject_cast<QPlainTextEdit*>(w)) pe->setPlainText(t);
    else if (auto* te = qobject_cast<QTextEdit*>(w)) te->setPlainText(t);
}

std::string widget_text(const QWidget* w) {
    if (!w) return {};
    QString t;
    if (auto* e = qobject_cast<const QLineEdit*>(w)) t = e->text();
    else if (auto* l = qobject_cast<const QLabel*>(w)) t = l->text();
    else if (auto* b = qobject_cast<const QAbstractButton*>(w)) t = b->text();
    else if (auto* pe = qobject_cast<const QPlainTextEdit*>(w)) t = pe->toPlainText();
    else if (auto* te = qobject_cast<const QTextEdit*>(w)) t = te->toPlainText();
    // Null or an unknown kind gives "". Breaks come back as LF, not the CR LF that was written.
    return t.toStdString();
}

// A widget that is not a label is ignored.
void fit_text_to_label(QWidget* label, double points, int visible_height) {
    auto* l = qobject_cast<QLabel*>(label);
    if (!l) return;
    // Wrapping is turned on so the label shows the wrapped layout that text_fits measures.
    l->setWordWrap(true);
    l->setProperty(kFitPoints, points);
    l->setProperty(kFitHeight, visible_height);
    // Fits the current text now; set_widget_text fits each later text.
    fit_font(l);
}

