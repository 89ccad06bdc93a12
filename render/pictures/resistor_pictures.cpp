// Resistive apparatus: the teaching resistor (normal, open, shorted), the resistance box
// with its five decade knobs, the sliding rheostat and the resistance-wire test bench.
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <iterator>

#include "model/apparatus_geometry.h"
#include "model/model_state.h"
#include "render/apparatus_look.h"
#include "render/instruments/instrument_geometry.h"
#include "render/pictures/apparatus_pictures.h"
#include "render/pictures/picture_kit.h"

namespace {

using namespace kit;

void ceramic_tube(QPainter& p, const QRectF& r) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(255, 250, 235));
    g.setColorAt(0.4, QColor(240, 228, 200));
    g.setColorAt(1, QColor(190, 175, 145));
    p.setPen(QPen(QColor(160, 145, 115), 1));
    p.setBrush(g);
    p.drawRoundedRect(r, r.height() / 2.5, r.height() / 2.5);
}

}  // namespace

void paint_resistor(QPainter& p, const Component& c) {
    board(p, QRectF(0, 3, 150, 40));
    const QPointF left(26, 22), right(123, 22);
    bool open = c.state == 1;
    p.setPen(QPen(kSteelDark, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(left, QPointF(52, 22));
    p.drawLine(QPointF(98, 22), right);
    QRectF body(48, 12, 54, 20);
    if (!open) {
        ceramic_tube(p, body);
    } else {
        // The body broken in two with a gap.
        ceramic_tube(p, QRectF(48, 12, 24, 20));
        ceramic_tube(p, QRectF(79, 12, 23, 20));
        p.setPen(QPen(kRed, 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(72, 9), QPointF(79, 35));
        p.drawLine(QPointF(79, 9), QPointF(72, 35));
    }
    // Colour bands.
    const QColor bands[] = {QColor(40, 40, 40), QColor(140, 70, 20), QColor(220, 40, 30), QColor(210, 170, 40)};
    const double bx[] = {56, 63, 88, 95};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        if (open && bx[i] > 70 && bx[i] < 80) continue;
        p.setBrush(bands[i]);
        p.drawRect(QRectF(bx[i], 12.5, 3.5, 19));
    }
    for (const TerminalPlace& t : terminal_places(c)) post(p, QPointF(t.anchor.x, t.anchor.y), kBlack);
    if (c.state < 0) short_wire(p, left, right);
}

QPointF resistance_box_picture_knob(int i) {
    using namespace resistance_box_geometry;
    const auto [left, right] = std::minmax_element(std::begin(kKnobX), std::end(kKnobX));
    const auto [top, bottom] = std::minmax_element(std::begin(kKnobY), std::end(kKnobY));
    // The window's outermost knob centres land on these picture centres.
    constexpr double kLeft = 55, kRight = 121, kTop = 32, kBottom = 78;
    const double x = kLeft + (kKnobX[i] - *left) * (kRight - kLeft) / (*right - *left);
    const double y = kTop + (kKnobY[i] - *top) * (kBottom - kTop) / (*bottom - *top);
    return {x, y};
}

void paint_resistance_box(QPainter& p, const Component& c) {
    board(p, QRectF(0, 4, 175, 106), QColor(200, 140, 80), QColor(140, 90, 40), 8);
    p.setPen(QPen(QColor(20, 20, 24), 1));
    p.setBrush(vgrad(QRectF(6, 10, 163, 94), QColor(60, 60, 66), QColor(28, 28, 32)));
    p.drawRoundedRect(QRectF(6, 10, 163, 94), 5, 5);
    // Decades: thousands, hundreds, tens, units, tenths.
    const std::array<int, 5> digits = resistance_box_digits(c.resistance);
    const char* factors[5] = {"×1000", "×100", "×10", "×1", "×0.1"};
    for (int i = 0; i < 5; ++i) {
        const QPointF k = resistance_box_picture_knob(i);
        // Dial ring with ten digits.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(235, 235, 228));
        p.drawEllipse(k, 15, 15);
        for (int d = 0; d < 10; ++d) {
            double a = -M_PI / 2 + d * M_PI / 5;
            p.setPen(QPen(d == digits[i] ? kRed : QColor(80, 80, 80), d == digits[i] ? 2.2 : 1));
            p.drawPoint(k + QPointF(std::cos(a), std::sin(a)) * 13);
        }
        QRadialGradient knob(k + QPointF(-3, -3), 11);
        knob.setColorAt(0, QColor(90, 90, 96));
        knob.setColorAt(1, QColor(20, 20, 22));
        p.setPen(QPen(QColor(10, 10, 10), 1));
        p.setBrush(knob);
        p.drawEllipse(k, 10, 10);
        double a = -M_PI / 2 + digits[i] * M_PI / 5;
        p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(k, k + QPointF(std::cos(a), std::sin(a)) * 9);
        centred_text(p, QRectF(k.x() - 8, k.y() - 7, 16, 14), QString::number(digits[i]), 10, QColor(255, 220, 90), true);
        centred_text(p, QRectF(k.x() - 18, k.y() + 14, 36, 10), factors[i], 8, QColor(230, 230, 230));
    }
    for (const TerminalPlace& t : terminal_places(c)) post(p, QPointF(t.anchor.x, t.anchor.y), t.mark == "∧" ? kRed : kBlack);
}

void paint_rheostat(QPainter& p, const Component& c) {
    // End stands holding the bar and the coil.
    for (double x : {14.0, 176.0}) {
        p.setPen(QPen(QColor(40, 60, 90), 1));
        p.setBrush(vgrad(QRectF(x, 4, 22, 68), QColor(80, 110, 160), QColor(40, 60, 100)));
        p.drawRoundedRect(QRectF(x, 4, 22, 68), 4, 4);
    }
    // Coil on the ceramic tube.
    QRectF tube(30, 40, 150, 30);
    ceramic_tube(p, tube);
    p.setPen(QPen(QColor(150, 90, 40), 1.3));
    for (double x = 40; x <= 170; x += 3) p.drawLine(QPointF(x, 41), QPointF(x + 1.5, 69));
    // Metal bar along the top.
    p.setPen(QPen(kSteelDark, 1));
    p.setBrush(vgrad(QRectF(9, 8, 191, 8), kSteel.lighter(120), kSteelDark));
    p.drawRect(QRectF(9, 8, 191, 8));
    // Slider: a block on the bar and a spring contact pressing on the coil.
    double sx = c.state + 41;
    p.setPen(QPen(kCopper.darker(140), 2));
    p.drawLine(QPointF(sx + 10, 22), QPointF(sx + 14, 42));
    p.drawLine(QPointF(sx + 18, 22), QPointF(sx + 14, 42));
    p.setPen(QPen(QColor(20, 20, 24), 1));
    p.setBrush(vgrad(QRectF(sx, 2, 28, 22), QColor(90, 90, 96), QColor(30, 30, 34)));
    p.drawRoundedRect(QRectF(sx, 2, 28, 22), 4, 4);
    p.setBrush(kRed);
    p.drawRoundedRect(QRectF(sx + 8, 5, 12, 6), 2, 2);
    for (const TerminalPlace& t : terminal_places(c)) post(p, QPointF(t.anchor.x, t.anchor.y), kBlack, 7.5);
    if (model().show_rheostat_letters) {
        struct Letter {
            const char* mark;
            const char* text;
            QPointF at;
        };
        const Letter letters[] = {{"左∧", "A", {26, 60}}, {"右∨", "B", {180, 64}}, {"左∨", "C", {2, 33}}, {"右∧", "D", {206, 33}}};
        for (const Letter& l : letters) {
            QRectF box(l.at.x() - 8, l.at.y() - 8, 16, 16);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, 200));
            p.drawEllipse(box.center(), 7, 7);
            centred_text(p, box, l.text, 12, kBlue.darker(130), true);
        }
    }
}

namespace {
QColor metal_colour(double code) {
    switch (static_cast<int>(std::lround(code))) {
        case 1: return QColor(120, 120, 128);   // nickel-chromium
        case 2: return QColor(176, 150, 120);   // copper-nickel
        case 3: return QColor(80, 80, 86);      // iron
        case 4: return QColor(205, 210, 218);   // aluminium
        case 5: return QColor(205, 115, 50);    // copper
        default: return QColor(140, 140, 140);
    }
}

// A crocodile clip whose inner jaw edge stands upright at x `edge`, its body on the side
// `side` (-1 left, +1 right). A pointer runs down that edge onto the ruler, where the length
// is read; the red sleeve keeps to the outer end so that the ruler stays in sight.
void crocodile_clip(QPainter& p, int edge, int side) {
    const double e = edge + 0.5;  // the middle of pixel column `edge`
    const double outer = e + side * 32;
    QPolygonF jaw;
    jaw << QPointF(e, 5) << QPointF(outer, 7) << QPointF(outer - side * 6, 30) << QPointF(e, 30);
    p.setPen(QPen(kSteelDark.darker(120), 1));
    p.setBrush(vgrad(QRectF(std::min(e, outer), 5, 32, 25), kSteel.lighter(125), kSteelDark));
    p.drawPolygon(jaw);
    p.setPen(QPen(kSteelDark.darker(140), 1));
    for (int i = 1; i < 5; ++i) p.drawLine(QPointF(e + side * 5 * i, 30), QPointF(e + side * (5 * i + 2), 33));
    p.setPen(QPen(kRed.darker(150), 1));
    const QRectF sleeve(side < 0 ? outer + 2 : outer - 14, 31, 12, 15);
    p.setBrush(vgrad(sleeve, kRed.lighter(130), kRed.darker(120)));
    p.drawRoundedRect(sleeve, 3, 3);
    p.setPen(QPen(kBenchPointer, 1));
    p.drawLine(QPointF(e, 5), QPointF(e, 41.5));  // down to the tips of the ruler's marks
}
}  // namespace

void paint_bench(QPainter& p, const Component& c) {
    board(p, QRectF(0, 6, 578, 40));
    // Ruler along the bottom edge on the length formula's scale: a mark every centimetre,
    // numbers every ten. Pixel column x spans x..x+1, so a mark at x is drawn at x + 0.5.
    p.setPen(QPen(kBenchRulerInk, 1));
    for (int cm = 0; cm * kBenchPxPerCm <= 540; ++cm) {
        const double x = kBenchRulerZeroX + 0.5 + cm * kBenchPxPerCm;
        const double len = cm % 10 == 0 ? 7 : (cm % 5 == 0 ? 5 : 3);
        p.drawLine(QPointF(x, 45), QPointF(x, 45 - len));
    }
    for (int cm = 0; cm * kBenchPxPerCm <= 540; cm += 10)
        centred_text(p, QRectF(kBenchRulerZeroX + 0.5 + cm * kBenchPxPerCm - 12, 28, 24, 10), QString::number(cm), 8,
                     kBenchRulerInk);
    // End pegs and the stretched metal wire.
    for (double x : {8.0, 570.0}) screw(p, QPointF(x, 17), 4);
    double width = std::clamp(c.rated_current_or_range * 1.4 + 1, 1.0, 5.0);
    p.setPen(QPen(metal_colour(c.emf_or_zero_angle), width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 17), QPointF(570, 17));
    crocodile_clip(p, c.state + kBenchLeftJawEdge, -1);
    crocodile_clip(p, c.aux_state + kBenchRightJawEdge, +1);
    for (const TerminalPlace& t : terminal_places(c)) post(p, QPointF(t.anchor.x, t.anchor.y), t.mark == "∧" ? kRed : kBlack, 7);
}
