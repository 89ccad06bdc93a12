#include "app/hint_box.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace {
constexpr int kColumnGap = 36;
constexpr int kMargin = 3;

// Height of one line as drawn: Chinese characters come from a fallback face whose ascent and
// descent may exceed the box font's own, so each line is laid out to measure it. A face with a
// negative leading spaces its lines closer than its glyphs are tall: a row is never less than
// the glyphs' height.
int drawn_line_height(const QStringList& lines, const QFont& font) {
    qreal tallest = std::max(QFontMetricsF(font).lineSpacing(), QFontMetricsF(font).height());
    for (const QString& line : lines) {
        QTextLayout layout(line, font);
        layout.beginLayout();
        const QTextLine l = layout.createLine();
        if (l.isValid()) tallest = std::max(tallest, l.height() + QFontMetricsF(font).leading());
        layout.endLayout();
    }
    return static_cast<int>(std::ceil(tallest));
}

}  // namespace

HintBox::HintBox(QWidget* parent) : QTextEdit(parent) {
    setReadOnly(true);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setContextMenuPolicy(Qt::NoContextMenu);
    connect(this, &QTextEdit::textChanged, this, [this] { choose_scroll_bar(); });
}

void HintBox::choose_scroll_bar() {
    // Changing the policy resizes the viewport, which comes back here.
    if (choosing_) return;
    choosing_ = true;
    if (verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (column_line_rects().empty()) setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    choosing_ = false;
}

void HintBox::resizeEvent(QResizeEvent* event) {
    QTextEdit::resizeEvent(event);
    choose_scroll_bar();
}


std::vector<QRect> HintBox::column_line_rects() const {
    // Asked at each text change, resize and paint; measuring lays out every line.
    const QString text = toPlainText();
    const QRect area = viewport()->rect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
    if (!measured_ || measured_->text != text || measured_->area != area || measured_->font != font())
        measured_ = Measured{text, area, font(), measure_columns(text, area)};
    return measured_->rects;
}

std::vector<QRect> HintBox::measure_columns(const QString& text, const QRect& area) const {
    const QStringList lines = text.split(QLatin1Char('\n'));
    const QFontMetrics fm(font());
    const int line_height = drawn_line_height(lines, font());
    const int rows = std::max(1, area.height() / line_height);
    std::vector<QRect> rects;
    int x = area.left();
    for (qsizetype first = 0; first < lines.size(); first += rows) {
        int width = 0;
        const qsizetype end = std::min<qsizetype>(first + rows, lines.size());
        for (qsizetype k = first; k < end; ++k) width = std::max(width, fm.horizontalAdvance(lines[k]));
        for (qsizetype k = first; k < end; ++k)
            rects.emplace_back(x, area.top() + static_cast<int>(k - first) * line_height, width, line_height);
        x += width + kColumnGap;
    }
    if (x - kColumnGap > area.right() + 1) return {};
    return rects;
}

void HintBox::paintEvent(QPaintEvent* event) {
    const std::vector<QRect> rects = column_line_rects();
    if (rects.empty()) {
        QTextEdit::paintEvent(event);
        return;
    }
    const QStringList lines = toPlainText().split(QLatin1Char('\n'));
    QPainter p(viewport());
    p.setFont(font());
    p.setPen(palette().color(QPalette::Text));
    for (size_t k = 0; k < rects.size(); ++k)
        p.drawText(rects[k], Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, lines[static_cast<qsizetype>(k)]);
}
