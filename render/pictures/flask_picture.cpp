// The electric heating flask: kerosene in a round flask on a stand, a heating coil, a
// thermometer (0 to 80 °C) through the stopper, the value plate at the bottom, and the
// enlarged thermometer callout.
#include <QRadialGradient>
#include <cmath>

#include "model/apparatus_geometry.h"
#include "render/apparatus_look.h"
#include "render/pictures/apparatus_pictures.h"
#include "render/pictures/picture_kit.h"

namespace {

using namespace kit;

// Thermometer scale: 0 °C at y 200, 80 °C at y 24 on the tube.
constexpr double kScaleBottom = 200, kScaleTop = 24, kScaleMax = 80;
double temperature_y(double t) { return kScaleBottom - (kScaleBottom - kScaleTop) * std::clamp(t, -2.0, 82.0) / kScaleMax; }

// The thermometer's reading on the flask's tube, and the callout that enlarges it.
QPointF reading_on_tube(const Component& c) { return QPointF(c.x + 66, c.y + temperature_y(flask_temperature(c))); }
QRectF callout_box(QPointF on_tube) { return QRectF(on_tube.x() + 62, on_tube.y() - 70, 92, 140); }

QString value_text(double ohms) { return QStringLiteral("R=%1Ω").arg(QString::number(ohms, 'g', 6)); }

}  // namespace

void paint_flask(QPainter& p, const Component& c) {
    const double temp = flask_temperature(c);
    // Stand: ring and base plate.
    p.setPen(QPen(QColor(60, 60, 66), 1));
    p.setBrush(vgrad(QRectF(6, 402, 108, 14), QColor(110, 110, 118), QColor(50, 50, 56)));
    p.drawRoundedRect(QRectF(6, 402, 108, 14), 4, 4);
    // Flask body: neck and bulb, with kerosene.
    QPainterPath glass;
    glass.addEllipse(QPointF(60, 334), 50, 48);
    QPainterPath neck;
    neck.addRect(QRectF(42, 244, 36, 60));
    glass = glass.united(neck);
    QPainterPath liquid;
    liquid.addEllipse(QPointF(60, 334), 49, 47);
    QPainterPath level;
    level.addRect(QRectF(0, 300, 120, 100));
    liquid = liquid.intersected(level);
    double warm = std::clamp((temp - 20) / 60, 0.0, 1.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 225 - 60 * warm, 120 - 60 * warm, 150));
    p.drawPath(liquid);
    p.setPen(QPen(QColor(120, 150, 170), 1.5));
    p.setBrush(QColor(220, 240, 255, 70));
    p.drawPath(glass);
    // Heating wires down from the posts to a coil in the kerosene.
    p.setPen(QPen(kCopper, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(40, 225), QPointF(40, 340));
    p.drawLine(QPointF(80, 225), QPointF(80, 340));
    QPainterPath coil(QPointF(40, 340));
    for (int i = 0; i < 8; ++i) coil.cubicTo(43 + 5 * i, 330, 45 + 5 * i, 352, 45 + 5 * i, 340);
    p.setPen(QPen(warm > 0.05 ? QColor(240, 90, 30) : QColor(150, 110, 80), 2));
    p.drawPath(coil);
    // Thermometer tube through the stopper into the kerosene.
    QRectF tube(55, 4, 10, 350);
    p.setPen(QPen(QColor(150, 170, 190), 1));
    p.setBrush(QColor(245, 250, 255, 230));
    p.drawRoundedRect(tube, 5, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(kRed);
    p.drawEllipse(QPointF(60, 356), 6.5, 6.5);
    double top = temperature_y(temp);
    p.drawRect(QRectF(58, top, 4, 356 - top));
    // Scale beside the tube.
    p.setPen(QPen(kInk, 1));
    for (int t = 0; t <= 80; t += 2) {
        double y = temperature_y(t);
        double len = t % 10 == 0 ? 8 : 4;
        p.drawLine(QPointF(66, y), QPointF(66 + len, y));
        if (t % 20 == 0) centred_text(p, QRectF(74, y - 6, 24, 12), QString::number(t), 10, kInk);
    }
    centred_text(p, QRectF(70, 2, 30, 14), QStringLiteral("℃"), 11, kInk);
    // Rubber stopper carrying the two posts.
    p.setPen(QPen(QColor(90, 30, 20), 1));
    p.setBrush(vgrad(QRectF(22, 208, 76, 40), QColor(170, 70, 50), QColor(110, 40, 30)));
    QPolygonF stopper;
    stopper << QPointF(20, 210) << QPointF(100, 210) << QPointF(90, 250) << QPointF(30, 250);
    p.drawPolygon(stopper);
    // The thermometer passes in front of the stopper.
    p.setPen(QPen(QColor(150, 170, 190), 1));
    p.setBrush(QColor(245, 250, 255, 230));
    p.drawRect(QRectF(55, 206, 10, 46));
    p.setPen(Qt::NoPen);
    p.setBrush(kRed);
    p.drawRect(QRectF(58, std::max(top, 206.0), 4, 46));
    for (const TerminalPlace& t : terminal_places(c)) post(p, QPointF(t.anchor.x, t.anchor.y), t.mark == "∧" ? kRed : kBlack, 8);
    // Value plate under the flask.
    QRectF plate(kFlaskValuePlate.x1, kFlaskValuePlate.y1, kFlaskValuePlate.x2 - kFlaskValuePlate.x1,
                 kFlaskValuePlate.y2 - kFlaskValuePlate.y1);
    p.setPen(QPen(QColor(40, 60, 110), 1));
    p.setBrush(QColor(235, 242, 255));
    p.drawRoundedRect(plate, 3, 3);
    centred_text(p, plate, value_text(c.resistance), 11, QColor(20, 40, 110), true);
}

QRectF flask_callout_bounds(const Component& c) {
    const QPointF on_tube = reading_on_tube(c);
    // The leader lines start 10 above and below the reading; pens are at most 1.5 wide.
    return (callout_box(on_tube) | QRectF(on_tube - QPointF(0, 10), on_tube + QPointF(0, 10))).adjusted(-2, -2, 2, 2);
}

void paint_flask_callout(QPainter& p, const Component& c) {
    const double temp = flask_temperature(c);
    const QPointF on_tube = reading_on_tube(c);
    const QRectF box = callout_box(on_tube);
    // Leader lines from the thermometer to the callout.
    p.setPen(QPen(QColor(90, 90, 100), 1, Qt::DashLine));
    p.drawLine(on_tube + QPointF(0, -10), box.topLeft());
    p.drawLine(on_tube + QPointF(0, 10), box.bottomLeft());
    p.setPen(QPen(QColor(90, 90, 100), 1.5));
    p.setBrush(QColor(255, 255, 255, 240));
    p.drawRoundedRect(box, 8, 8);
    // The enlarged scale: 10 °C above and below the reading, 6 px per degree.
    p.save();
    p.setClipRect(box.adjusted(2, 2, -2, -24));
    const double centre_y = box.top() + 58;
    auto y_of = [&](double t) { return centre_y - (t - temp) * 6; };
    QRectF tube(box.left() + 18, box.top(), 16, box.height());
    p.setPen(QPen(QColor(150, 170, 190), 1));
    p.setBrush(QColor(245, 250, 255));
    p.drawRect(tube);
    p.setPen(Qt::NoPen);
    p.setBrush(kRed);
    p.drawRect(QRectF(tube.left() + 4, y_of(temp), 8, box.bottom() - y_of(temp)));
    p.setPen(QPen(kInk, 1));
    for (int t = static_cast<int>(std::floor(temp)) - 12; t <= temp + 12; ++t) {
        double y = y_of(t);
        double len = t % 5 == 0 ? 12 : 6;
        p.drawLine(QPointF(tube.right() + 2, y), QPointF(tube.right() + 2 + len, y));
        if (t % 5 == 0) centred_text(p, QRectF(tube.right() + 16, y - 7, 30, 14), QString::number(t), 11, kInk);
    }
    p.restore();
    centred_text(p, QRectF(box.left(), box.bottom() - 24, box.width(), 22),
                 QString::number(temp, 'f', 1) + QStringLiteral(" ℃"), 14, kRed.darker(120), true);
}
