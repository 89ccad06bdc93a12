// The lamp (and the temperature-dependent lamp) on its holder in every brightness band,
// burnt out or shorted, and the electric bell, silent or ringing.
#include <QRadialGradient>
#include <cmath>

#include "model/apparatus_geometry.h"
#include "model/model_state.h"
#include "render/apparatus_look.h"
#include "render/pictures/apparatus_pictures.h"
#include "render/pictures/picture_kit.h"

namespace {

using namespace kit;

struct Glow {
    QColor glass;     // tint of the glass
    QColor filament;  // filament colour
    QColor halo;      // light around the bulb (alpha 0 = none)
    double halo_radius;
    bool rays;
};

// Only the four lit bands have their own look; off, shorted, burnt and any other band fall to the
// default, with pale glass, a grey filament and a fully transparent halo of radius 0.
Glow glow_of(LampBand band) {
    switch (band) {
        case LampBand::kRed: return {QColor(255, 200, 180, 120), QColor(230, 60, 30), QColor(255, 90, 40, 90), 36, false};
        case LampBand::kDim: return {QColor(255, 225, 150, 170), QColor(255, 150, 40), QColor(255, 190, 60, 110), 40, false};
        case LampBand::kBright: return {QColor(255, 245, 150, 230), QColor(255, 250, 200), QColor(255, 230, 80, 150), 46, false};
        // Dazzling is the only band whose rays flag is set.
        case LampBand::kDazzling: return {QColor(255, 255, 235, 250), QColor(255, 255, 255), QColor(255, 250, 170, 200), 50, true};
        default: return {QColor(225, 238, 250, 120), QColor(110, 110, 118), QColor(0, 0, 0, 0), 0, false};
    }
}

void lamp_holder(QPainter& p) {
    // Porcelain socket with a brass screw collar.
    p.setPen(QPen(QColor(150, 150, 150), 1));
    p.setBrush(vgrad(QRectF(52, 72, 50, 18), QColor(255, 255, 255), QColor(205, 205, 210)));
    p.drawRoundedRect(QRectF(52, 72, 50, 18), 6, 6);
    p.setPen(QPen(kBrassDark, 1));
    p.setBrush(hgrad(QRectF(63, 58, 28, 16), kBrassDark, kBrass.lighter(140)));
    p.drawRect(QRectF(63, 58, 28, 16));
    p.setPen(QPen(kBrassDark.darker(120), 1));
    // Each thread line drops 2 px across the collar, e.g. from (63, 61) to (91, 63), so the three
    // lines read as a screw thread.
    for (int i = 0; i < 3; ++i) p.drawLine(QPointF(63, 61 + 5 * i), QPointF(91, 63 + 5 * i));
}

void bulb(QPainter& p, LampBand band, bool blacken, bool temperature_lamp) {
    const QPointF centre(77, 34);
    Glow g = glow_of(band);
    // The halo is skipped for bands with alpha 0. Otherwise it fades to half alpha at 0.55 of the
    // radius and to nothing at the edge.
    if (g.halo.alpha() > 0) {
        QRadialGradient halo(centre, g.halo_radius);
        halo.setColorAt(0, g.halo);
        halo.setColorAt(0.55, QColor(g.halo.red(), g.halo.green(), g.halo.blue(), g.halo.alpha() / 2));
        halo.setColorAt(1, QColor(g.halo.red(), g.halo.green(), g.halo.blue(), 0));
        p.setPen(Qt::NoPen);
        p.setBrush(halo);
        p.drawEllipse(centre, g.halo_radius, g.halo_radius);
    }
    if (g.rays) {
        p.setPen(QPen(QColor(255, 200, 40, 220), 2.2, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 10; ++i) {
            // The ten angles run from −180° to 0° in 20° steps. With y pointing down, they fan
            // over the top half of the bulb, from 31 to 44 px out, just beyond the glass radius of
            // 24–25.
            double a = -M_PI + i * M_PI / 9 - 0.0;
            if (std::sin(a) > 0.35) continue;
            QPointF u(std::cos(a), std::sin(a));
            p.drawLine(centre + u * 31, centre + u * 44);
        }
    }
    // Glass: a globe and a neck down to the collar.
    QPainterPath glass;
    glass.addEllipse(centre, 24, 25);
    QPainterPath neck;
    neck.moveTo(66, 50);
    neck.lineTo(68, 60);
    neck.lineTo(86, 60);
    neck.lineTo(88, 50);
    neck.closeSubpath();
    // The globe and the neck are united so that one outline is stroked, with no seam where they
    // meet.
    glass = glass.united(neck);
    // Moving the gradient's centre up and to the left leaves a lighter patch there, like light on
    // the glass.
    QRadialGradient tint(centre + QPointF(-6, -8), 30);
    tint.setColorAt(0, g.glass.lighter(115));
    tint.setColorAt(1, g.glass);
    p.setPen(QPen(QColor(140, 160, 180), 1.2));
    p.setBrush(tint);
    p.drawPath(glass);
    // Soot is painted over the glass but before the supports and filament, which therefore stay
    // visible on top of it.
    if (blacken) {
        QRadialGradient soot(centre + QPointF(0, -8), 26);
        soot.setColorAt(0, QColor(40, 36, 34, 210));
        soot.setColorAt(1, QColor(70, 64, 60, 120));
        p.setPen(Qt::NoPen);
        p.setBrush(soot);
        p.drawEllipse(centre + QPointF(0, -4), 21, 18);
    }
    // A lit filament glows from inside the glass.
    if (band == LampBand::kDim || band == LampBand::kBright || band == LampBand::kDazzling) {
        // The gradient's radius is 9 for dim and 15 for the brighter bands, but the ellipse is
        // always 15. For dim, the colour beyond 9 px is the last, fully transparent stop, so the
        // glow is smaller.
        QRadialGradient core(QPointF(77, 32), band == LampBand::kDim ? 9 : 15);
        core.setColorAt(0, QColor(255, 255, 240, 255));
        core.setColorAt(0.5, QColor(255, 240, 150, 200));
        core.setColorAt(1, QColor(255, 220, 80, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(core);
        p.drawEllipse(QPointF(77, 32), 15, 15);
    }
    // Supports and filament.
    p.setPen(QPen(QColor(120, 120, 125), 1));
    p.drawLine(QPointF(72, 58), QPointF(68, 36));
    p.drawLine(QPointF(82, 58), QPointF(86, 36));
    QPainterPath coil;
    coil.moveTo(68, 36);
    // A burnt filament is two short curls, one from each support, ending at (75, 33) and (80, 32),
    // with a gap between them.
    if (band == LampBand::kBurnt) {
        coil.cubicTo(71, 28, 73, 28, 75, 33);
        QPainterPath other;
        other.moveTo(86, 36);
        other.cubicTo(83, 28, 81, 28, 80, 32);
        coil.addPath(other);
    } else {
        // Six loops 3 px apart carry the coil from the left support at x 68 to (86, 34); the line
        // then joins the right support's top at (86, 36).
        for (int i = 0; i < 6; ++i) coil.cubicTo(69 + 3 * i, 28, 70 + 3 * i, 28, 71 + 3 * i, 34);
        coil.lineTo(86, 36);
    }
    p.setBrush(Qt::NoBrush);
    // Unlit bands draw a thin 1.2 px filament, and lit bands draw a 2 px one.
    p.setPen(QPen(g.filament, band == LampBand::kOff || band == LampBand::kShorted || band == LampBand::kBurnt ? 1.2 : 2.0));
    p.drawPath(coil);
    // Highlight on the glass.
    p.setPen(QPen(QColor(255, 255, 255, 200), 2.5, Qt::SolidLine, Qt::RoundCap));
    // Qt arc angles are in sixteenths of a degree; this 50° arc starts at 110° and sits on the
    // bulb's upper left.
    p.drawArc(QRectF(centre.x() - 18, centre.y() - 19, 36, 38), 110 * 16, 50 * 16);
    if (temperature_lamp) {
        // A small thermometer badge tells this lamp's resistance follows its temperature.
        p.setPen(QPen(kRed.darker(130), 1));
        p.setBrush(Qt::white);
        // The badge sits at x 105–114, right of the 24-wide globe centred at x 77, so it does not
        // cover the glass.
        p.drawRoundedRect(QRectF(105, 8, 9, 30), 4, 4);
        p.setBrush(kRed);
        p.drawEllipse(QPointF(109.5, 38), 5.5, 5.5);
        p.setPen(Qt::NoPen);
        p.drawRect(QRectF(107.5, 20, 4, 16));
    }
}

}  // namespace

void paint_lamp(QPainter& p, const Component& c) {
    LampBand band = lamp_band(c);
    board(p, QRectF(0, 74, 152, 40));
    // Brass strips from the posts to the socket.
    p.setPen(QPen(kBrassDark, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(22, 96), QPointF(58, 84));
    p.drawLine(QPointF(128, 96), QPointF(96, 84));
    lamp_holder(p);
    // Blackening shows only on a burnt lamp while lamp_no_blackening is 0; the same flag is part
    // of the look key, so both looks are cached apart.
    bool blacken = band == LampBand::kBurnt && model().lamp_no_blackening == 0;
    bulb(p, band, blacken, c.kind == "温变电灯");
    for (const TerminalPlace& t : terminal_places(c)) post(p, QPointF(t.anchor.x, t.anchor.y), kBlack);
    // The short wire is drawn last, over the posts, between the strips' outer ends.
    if (band == LampBand::kShorted) short_wire(p, QPointF(22, 96), QPointF(128, 96));
}

void paint_bell(QPainter& p, const Component& c) {
    bool ringing = bell_ringing(c);
    board(p, QRectF(0, 80, 154, 40));
    // Back plate.
    p.setPen(QPen(QColor(40, 70, 120), 1));
    p.setBrush(vgrad(QRectF(10, 4, 134, 80), QColor(90, 140, 210), QColor(50, 90, 160)));
    p.drawRoundedRect(QRectF(10, 4, 134, 80), 8, 8);
    // Gong.
    QPointF gong(48, 40);
    QRadialGradient brass(gong + QPointF(-9, -9), 34);
    brass.setColorAt(0, QColor(255, 240, 170));
    brass.setColorAt(0.5, kBrass);
    brass.setColorAt(1, kBrassDark);
    p.setPen(QPen(kBrassDark.darker(130), 1));
    p.setBrush(brass);
    p.drawEllipse(gong, 30, 30);
    p.setBrush(kBrassDark);
    p.drawEllipse(gong, 4, 4);
    // Electromagnet: two coils.
    for (int i = 0; i < 2; ++i) {
        QRectF coil(96 + 20 * i, 20, 16, 38);
        p.setPen(QPen(QColor(120, 60, 20), 1));
        p.setBrush(hgrad(coil, QColor(170, 90, 40), QColor(235, 150, 80)));
        p.drawRoundedRect(coil, 3, 3);
        p.setPen(QPen(QColor(130, 70, 25), 0.8));
        for (int k = 0; k < 8; ++k) p.drawLine(QPointF(coil.left(), coil.top() + 4 + 4 * k), QPointF(coil.right(), coil.top() + 5 + 4 * k));
    }
    // Armature, spring arm and hammer: against the gong when ringing.
    QPointF pivot(126, 72), hammer = ringing ? QPointF(74, 50) : QPointF(82, 56);
    p.setPen(QPen(kSteelDark, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(pivot, hammer);
    p.setPen(QPen(kSteelDark, 1));
    // When ringing, the armature rises 4 px to y 58, the bottom edge of the coils (20 + 38), as if
    // pulled in.
    p.setBrush(vgrad(QRectF(92, ringing ? 58 : 62, 44, 6), kSteel, kSteelDark));
    p.drawRect(QRectF(92, ringing ? 58 : 62, 44, 6));
    p.setBrush(QColor(70, 70, 75));
    p.drawEllipse(hammer, 6, 6);
    if (ringing) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(255, 120, 40), 2.2, Qt::SolidLine, Qt::RoundCap));
        // The three arcs have radii 40, 46 and 52 around the gong and span 60° from 130°, on its
        // upper left, away from the coils.
        for (int i = 0; i < 3; ++i) p.drawArc(QRectF(gong.x() - 40 - 6 * i, gong.y() - 40 - 6 * i, 80 + 12 * i, 80 + 12 * i), 130 * 16, 60 * 16);
    }
    for (const TerminalPlace& t : terminal_places(c)) post(p, QPointF(t.anchor.x, t.anchor.y), kBlack, 7.5);
}
