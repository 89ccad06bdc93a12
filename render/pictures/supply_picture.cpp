// The supply in its eight forms: a high-energy battery, one to four dry cells in a holder,
// one to three lead accumulators seen from above at an angle. "∧" is the positive pole.
#include <QLinearGradient>
#include <cmath>

#include "model/apparatus_geometry.h"
#include "render/pictures/apparatus_pictures.h"
#include "render/pictures/picture_kit.h"

namespace {

using namespace kit;

QColor pole_colour(const std::string& mark) { return mark == "∧" ? kRed : kBlack; }

void high_energy_battery(QPainter& p, const Component& c) {
    QRectF body(2, 12, 72, 98);
    board(p, body, QColor(64, 132, 214), QColor(30, 80, 150), 8);
    // Label band.
    QRectF band(8, 40, 60, 44);
    p.setPen(QPen(QColor(255, 255, 255, 200), 1));
    p.setBrush(vgrad(band, QColor(255, 214, 64), QColor(240, 170, 30)));
    p.drawRoundedRect(band, 4, 4);
    centred_text(p, band.adjusted(0, 2, 0, -18), QStringLiteral("高能"), 13, kInk, true);
    centred_text(p, band.adjusted(0, 22, 0, 0), QStringLiteral("电池"), 13, kInk, true);
    // A lightning mark at the bottom.
    QPolygonF bolt;
    bolt << QPointF(40, 88) << QPointF(32, 99) << QPointF(38, 99) << QPointF(34, 108) << QPointF(45, 95)
         << QPointF(39, 95) << QPointF(43, 88);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 230, 120));
    p.drawPolygon(bolt);
    for (const TerminalPlace& t : terminal_places(c)) {
        QPointF a(t.anchor.x, t.anchor.y);
        post(p, a, pole_colour(t.mark), 8);
        sign(p, QPointF(a.x(), 27), t.mark == "∧", Qt::white, 4);
    }
}

// One cylindrical dry cell lying on its side; the positive cap points to "positive_left".
void dry_cell(QPainter& p, double x, bool positive_left) {
    QRectF shell(x + 8, 4, 56, 27);
    QLinearGradient g(shell.topLeft(), shell.bottomLeft());
    g.setColorAt(0, QColor(120, 190, 120));
    g.setColorAt(0.35, QColor(60, 150, 70));
    g.setColorAt(1, QColor(25, 90, 40));
    p.setPen(QPen(QColor(20, 70, 30), 1));
    p.setBrush(g);
    p.drawRoundedRect(shell, 4, 4);
    // Silver end band and the positive nub.
    double band_x = positive_left ? x + 8 : x + 54;
    p.setBrush(vgrad(QRectF(band_x, 4, 10, 27), kSteel.lighter(120), kSteelDark));
    p.drawRect(QRectF(band_x, 4.5, 10, 26));
    double nub_x = positive_left ? x + 3 : x + 64;
    p.drawRoundedRect(QRectF(nub_x, 11, 5, 13), 2, 2);
    centred_text(p, QRectF(x + 18, 6, 36, 23), QStringLiteral("1.5V"), 11, Qt::white, true);
    sign(p, QPointF(positive_left ? x + 22 : x + 50, 25), true, QColor(255, 255, 255, 220), 3);
}

void dry_cells(QPainter& p, const Component& c) {
    int n = c.state;
    double w = 72.0 * n;
    // The holder.
    p.setPen(QPen(QColor(40, 40, 44), 1));
    p.setBrush(vgrad(QRectF(0, 0, w, 35), QColor(90, 90, 96), QColor(40, 40, 44)));
    p.drawRoundedRect(QRectF(2, 1, w - 4, 33), 5, 5);
    bool positive_left = c.aux_state == 0;
    for (int i = 0; i < n; ++i) dry_cell(p, 72.0 * i, positive_left);
    for (const TerminalPlace& t : terminal_places(c)) clip_post(p, QPointF(t.anchor.x, t.anchor.y), pole_colour(t.mark));
}

// A lead accumulator: a translucent box seen from the front and above, with its lid.
void accumulator(QPainter& p, const QPolygonF& lid, const QPolygonF& front, const QPolygonF& side) {
    p.setPen(QPen(QColor(30, 60, 70), 1));
    p.setBrush(vgrad(front.boundingRect(), QColor(120, 200, 210, 235), QColor(60, 140, 160, 235)));
    p.drawPolygon(front);
    p.setBrush(vgrad(side.boundingRect(), QColor(80, 160, 175, 235), QColor(40, 110, 125, 235)));
    p.drawPolygon(side);
    p.setBrush(vgrad(lid.boundingRect(), QColor(70, 70, 78), QColor(40, 40, 46)));
    p.drawPolygon(lid);
    // Lead plates seen through the front.
    QRectF fr = front.boundingRect();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 5; ++i) {
        double px = fr.left() + fr.width() * (0.15 + 0.16 * i);
        p.setBrush(i % 2 ? QColor(110, 80, 70, 150) : QColor(90, 90, 100, 150));
        p.drawRect(QRectF(px, fr.top() + fr.height() * 0.3, fr.width() * 0.08, fr.height() * 0.6));
    }
    // Electrolyte level.
    p.setPen(QPen(QColor(255, 255, 255, 140), 1.2));
    p.drawLine(QPointF(fr.left() + 4, fr.top() + fr.height() * 0.22), QPointF(fr.right() - 4, fr.top() + fr.height() * 0.22));
}

QPolygonF quad(QPointF a, QPointF b, QPointF c, QPointF d) { return QPolygonF() << a << b << c << d; }

void accumulators(QPainter& p, const Component& c) {
    // One case seen from the front and above: lid parallelogram, front face, right face.
    struct Box {
        double x, y, w, dx, dy, h;
    };
    const Box b = c.state == 5 ? Box{4, 30, 118, 26, 44, 124}
                  : c.state == 6 ? Box{10, 20, 100, 60, 60, 118}
                                 : Box{20, 0, 120, 60, 90, 110};
    QPointF a(b.x, b.y + b.dy), r(b.x + b.w, b.y + b.dy), rb(b.x + b.w + b.dx, b.y), lb(b.x + b.dx, b.y);
    QPolygonF lid = quad(a, r, rb, lb);
    QPolygonF front = quad(a, r, r + QPointF(0, b.h), a + QPointF(0, b.h));
    QPolygonF side = quad(r, rb, rb + QPointF(0, b.h), r + QPointF(0, b.h));
    accumulator(p, lid, front, side);
    // The cells show as partitions on the front and vent caps on the lid.
    int cells = c.state - 4;
    p.setPen(QPen(QColor(30, 60, 70, 160), 1.2));
    for (int i = 1; i < cells; ++i) {
        double fx = b.x + b.w * i / cells;
        p.drawLine(QPointF(fx, b.y + b.dy), QPointF(fx, b.y + b.dy + b.h));
    }
    for (int i = 0; i < cells; ++i) {
        double t = (i + 0.5) / cells;
        QPointF cap = a + (r - a) * t + (lb - a) * 0.5;
        p.setPen(QPen(QColor(200, 150, 40), 1));
        p.setBrush(QColor(250, 200, 70));
        p.drawEllipse(cap, 4, 3);
    }
    for (const TerminalPlace& t : terminal_places(c)) post(p, QPointF(t.anchor.x, t.anchor.y), pole_colour(t.mark), 8.5);
    centred_text(p, QRectF(b.x, b.y + b.dy + b.h - 30, b.w, 24), QStringLiteral("蓄电池 %1V").arg(2 * cells), 12,
                 Qt::white, true);
}

}  // namespace

void paint_supply(QPainter& p, const Component& c) {
    if (c.state == 0) high_energy_battery(p, c);
    else if (c.state >= 1 && c.state <= 4) dry_cells(p, c);
    else if (c.state >= 5 && c.state <= 7) accumulators(p, c);
}
