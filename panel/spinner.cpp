/*
 * Paints two stacked halves, an up triangle above and a down triangle below. A left press reports
 * +1 in the upper half or -1 in the lower half through on_step; nothing happens while on_step is
 * empty.
 */
#include "panel/spinner.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

Spinner::Spinner(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
    setCursor(Qt::PointingHandCursor);
}

void Spinner::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int w = width(), h = height(), half = h / 2;
    for (int i = 0; i < 2; ++i) {
        // For an odd height the lower half takes the extra row: height 21 gives 10 rows above and
        // 11 below.
        const QRect r(0, i * half, w - 1, (i ? h - half : half) - 1);
        p.setPen(palette().color(QPalette::Mid));
        p.setBrush(palette().color(QPalette::Button));
        p.drawRect(r);
        const double cx = r.center().x() + 0.5, cy = r.center().y() + 0.5, s = std::min(w, half) / 4.0;
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(palette().color(QPalette::ButtonText));
        if (i == 0) p.drawPolygon(QPolygonF({QPointF(cx, cy - s), QPointF(cx + s * 1.2, cy + s * 0.8), QPointF(cx - s * 1.2, cy + s * 0.8)}));
        else p.drawPolygon(QPolygonF({QPointF(cx - s * 1.2, cy - s * 0.8), QPointF(cx + s * 1.2, cy - s * 0.8), QPointF(cx, cy + s)}));
        // Antialiasing is switched off again so the next half's frame is drawn sharp.
        p.setRenderHint(QPainter::Antialiasing, false);
    }
}

void Spinner::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton || !on_step) return;
    on_step(e->position().y() < height() / 2.0 ? 1 : -1);
}
