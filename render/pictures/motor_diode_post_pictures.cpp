// The motor with its fan in four animation frames, the light-emitting diode in three
// colours, and the terminal post.
#include <QRadialGradient>
#include <cmath>

#include "model/apparatus_geometry.h"
#include "model/kinds.h"
#include "render/apparatus_look.h"
#include "render/pictures/apparatus_pictures.h"
#include "render/pictures/picture_kit.h"
#include "model/names/circuit_numbers.h"

namespace {
using namespace kit;
}  // namespace

// The motor is drawn back to front, each layer over the last: board, cradle, red housing, shaft,
// an optional blur disc, the four blades, the hub, then the leads and the posts on top.
void paint_motor(QPainter& p, const Component& c) {
    board(p, QRectF(0, 66, 165, 51));
    // Housing: a red cylinder seen end-on, on a cradle.
    p.setPen(QPen(QColor(60, 60, 66), 1));
    p.setBrush(vgrad(QRectF(34, 58, 60, 14), QColor(110, 110, 118), QColor(60, 60, 66)));
    p.drawRoundedRect(QRectF(34, 58, 60, 14), 3, 3);
    QRectF can(28, 10, 72, 56);
    p.setPen(QPen(QColor(130, 30, 30), 1));
    p.setBrush(vgrad(can, QColor(240, 100, 90), QColor(160, 35, 30)));
    p.drawRoundedRect(can, 10, 10);
    p.setPen(QPen(QColor(255, 255, 255, 170), 1));
    for (int i = 0; i < 4; ++i) p.drawLine(QPointF(36 + 16 * i, 18), QPointF(36 + 16 * i, 58));
    centred_text(p, QRectF(28, 24, 72, 28), QStringLiteral("M"), 22, Qt::white, true);
    // Shaft and fan hub.
    p.setPen(QPen(kSteelDark, 1));
    p.setBrush(vgrad(QRectF(100, 34, 24, 8), kSteel.lighter(120), kSteelDark));
    p.drawRect(QRectF(100, 34, 24, 8));
    const QPointF hub(132, 38);
    // A frame value outside kMotorFrames falls back to frame 0, so the fan still draws at its rest
    // angle.
    int frame = kMotorFrames.holds(c.frame_or_shape) ? c.frame_or_shape - kMotorFrames.min : 0;
    // Each frame adds π/8 (22.5°). Frame 2 gives 45°, and a fourth step would reach 90°, which
    // matches frame 0 because the blades sit 90° apart.
    double turn = frame * M_PI / 8;  // four blades: a quarter turn repeats the picture
    int band = motor_speed_band(c);
    // The blur disc is drawn only when the speed band is above zero. It goes before the blades so
    // that they stay sharp on top of it.
    if (band > 0) {
        QRadialGradient blur(hub, 30);
        // Opacity at the centre grows by 25 per band: band 1 gives 65 and band 2 gives 90, fading
        // to clear at radius 30.
        blur.setColorAt(0, QColor(120, 180, 255, 40 + 25 * band));
        blur.setColorAt(1, QColor(120, 180, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(blur);
        p.drawEllipse(hub, 30, 30);
    }
    for (int i = 0; i < 4; ++i) {
        double a = turn + i * M_PI / 2;
        QPainterPath blade;
        // u points along the blade and n is square to it. The blade leaves the hub 3 px to the +n
        // side, bulges toward +n out to a tip 27 px along u, and returns on the −n side, so each
        // blade leans the same way.
        QPointF u(std::cos(a), std::sin(a)), n(-u.y(), u.x());
        blade.moveTo(hub + n * 3);
        blade.cubicTo(hub + u * 10 + n * 12, hub + u * 26 + n * 10, hub + u * 27);
        blade.cubicTo(hub + u * 22 - n * 2, hub + u * 10 - n * 4, hub - n * 3);
        blade.closeSubpath();
        p.setPen(QPen(QColor(30, 70, 150), 1));
        p.setBrush(QColor(70, 140, 235, 230));
        p.drawPath(blade);
    }
    p.setPen(QPen(QColor(40, 40, 44), 1));
    p.setBrush(QColor(230, 200, 60));
    p.drawEllipse(hub, 5, 5);
    // Leads from the housing down to the posts.
    p.setPen(QPen(kCopper, 2));
    p.drawLine(QPointF(44, 66), QPointF(32, 82));
    p.drawLine(QPointF(84, 66), QPointF(100, 96));
    // A post whose mark is "∧" gets a red cap; every other post gets a blue one.
    for (const TerminalPlace& t : terminal_places(c)) post(p, QPointF(t.anchor.x, t.anchor.y), t.mark == "∧" ? kRed : kBlue);
}

namespace {
QColor diode_colour(double code) {
    // Codes are matched within kTolerance. 1 gives yellow, 2 gives blue, and any other value, 0
    // included, gives red.
    if (std::fabs(code - 1) < kTolerance) return QColor(250, 210, 30);
    if (std::fabs(code - 2) < kTolerance) return QColor(50, 110, 240);
    return QColor(230, 40, 40);
}
}  // namespace

void paint_diode(QPainter& p, const Component& c) {
    QColor colour = diode_colour(c.emf_or_zero_angle);
    bool lit = diode_lit(c);
    // A small white stand card behind the lamp.
    p.setPen(QPen(QColor(180, 180, 190), 1));
    p.setBrush(vgrad(QRectF(14, 6, 72, 70), QColor(255, 255, 255), QColor(230, 232, 238)));
    p.drawRoundedRect(QRectF(14, 6, 72, 70), 8, 8);
    const QPointF dome(50, 42);
    // The glow goes under the legs and the dome, so only its outer ring shows around them.
    if (lit) {
        QRadialGradient glow(dome, 46);
        glow.setColorAt(0, QColor(colour.red(), colour.green(), colour.blue(), 200));
        glow.setColorAt(0.5, QColor(colour.red(), colour.green(), colour.blue(), 90));
        glow.setColorAt(1, QColor(colour.red(), colour.green(), colour.blue(), 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(dome, 46, 46);
    }
    // Legs: the anode (long, "∧") and the cathode (short, "∨"); aux_state swaps their sides.
    for (const TerminalPlace& t : terminal_places(c)) {
        // A terminal left of x 50 takes its leg from x 44, and any other from x 56. For example,
        // an anchor at x 30 gets a leg at 44 that drops to y 100, slants to (30, 112) and then
        // runs to the anchor.
        double leg_x = t.anchor.x < 50 ? 44 : 56;
        QPainterPath leg(QPointF(leg_x, 68));
        leg.lineTo(leg_x, 100);
        leg.lineTo(t.anchor.x, 112);
        leg.lineTo(t.anchor.x, t.anchor.y);
        p.setBrush(Qt::NoBrush);
        // The same path is stroked twice, wide and dark and then thin and light, so the leg reads
        // as a round wire with a shine.
        p.setPen(QPen(kSteelDark, 3.4, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        p.drawPath(leg);
        p.setPen(QPen(kSteel.lighter(120), 1.4, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        p.drawPath(leg);
        // Solder pad at the end of the leg where a wire is attached.
        p.setPen(QPen(kSteelDark.darker(130), 1));
        p.setBrush(kSteel);
        p.drawEllipse(QPointF(t.anchor.x, t.anchor.y), 3.5, 3.5);
        // The sign sits 10 px outward from the pad and 8 px above it. It is a plus only for the
        // "∧" terminal.
        kit::sign(p, QPointF(t.anchor.x + (t.anchor.x < 50 ? -10 : 10), t.anchor.y - 8), t.mark == "∧", QColor(90, 90, 100), 3);
    }
    // Epoxy dome with its rim.
    QPainterPath body;
    // Corner radius 16 on a 32-wide rectangle rounds the top and bottom fully, giving a 44-tall
    // capsule whose top is at y 22.
    body.addRoundedRect(QRectF(dome.x() - 16, dome.y() - 20, 32, 44), 16, 16);
    QRadialGradient epoxy(dome + QPointF(-6, -8), 26);
    epoxy.setColorAt(0, lit ? colour.lighter(170) : colour.lighter(135));
    epoxy.setColorAt(1, lit ? colour : colour.darker(140));
    p.setPen(QPen(colour.darker(170), 1));
    p.setBrush(epoxy);
    p.drawPath(body);
    // The rim is darkened less when lit (110 against 150), so it brightens together with the dome.
    p.setBrush(colour.darker(lit ? 110 : 150));
    p.drawRoundedRect(QRectF(dome.x() - 19, 62, 38, 7), 2, 2);
    p.setPen(QPen(QColor(255, 255, 255, 190), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(dome.x() - 9, dome.y() - 10), QPointF(dome.x() - 9, dome.y() + 6));
}

void paint_terminal_post(QPainter& p, const Component& c) {
    board(p, QRectF(8, 6, 83, 36), QColor(70, 130, 200), QColor(35, 80, 140), 8);
    screw(p, QPointF(18, 24), 3.5);
    screw(p, QPointF(81, 24), 3.5);
    // Unlike the other pictures, these posts have black caps of radius 10 whatever their mark.
    for (const TerminalPlace& t : terminal_places(c)) post(p, QPointF(t.anchor.x, t.anchor.y), kBlack, 10);
}
