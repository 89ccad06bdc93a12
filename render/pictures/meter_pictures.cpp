// Panel meters (ammeters, voltmeters, the galvanometer) and the multimeter with its
// selector, needle and two test leads on cables.
#include <QRadialGradient>
#include <array>
#include <cmath>

#include "model/apparatus_geometry.h"
#include "platform/canvas_reach.h"
#include "render/apparatus_look.h"
#include "render/instruments/instrument_painting.h"
#include "render/pictures/apparatus_pictures.h"
#include "render/pictures/picture_kit.h"

namespace {

using namespace kit;

QString number_label(double v) { return QString::number(std::fabs(v) < 1e-12 ? 0.0 : v, 'g', 3); }

// One scale arc with ticks and numbers at fractions 0, 1/n, …, 1 of the span.
void scale(QPainter& p, QPointF pivot, double radius, double zero, double span, double full, int majors,
           int minors_per_major, bool labels_outside, const QColor& colour) {
    p.setPen(QPen(colour, 1));
    p.setBrush(Qt::NoBrush);
    QRectF box(pivot.x() - radius, pivot.y() - radius, 2 * radius, 2 * radius);
    p.drawArc(box, static_cast<int>(-zero * 16), static_cast<int>(-span * 16));
    int ticks = majors * minors_per_major;
    for (int i = 0; i <= ticks; ++i) {
        double a = zero + span * i / ticks;
        bool major = i % minors_per_major == 0;
        double len = major ? 6 : 3;
        p.setPen(QPen(colour, major ? 1.3 : 0.8));
        p.drawLine(polar_point(pivot, radius, a), polar_point(pivot, labels_outside ? radius + len : radius - len, a));
        if (major) {
            QPointF at = polar_point(pivot, labels_outside ? radius + 13 : radius - 12, a);
            centred_text(p, QRectF(at.x() - 12, at.y() - 6, 24, 12), number_label(full * i / ticks), 9, colour);
        }
    }
}

void needle(QPainter& p, QPointF pivot, double length, double degrees) {
    p.setPen(QPen(QColor(0, 0, 0, 60), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(pivot + QPointF(1.5, 1.5), polar_point(pivot, length, degrees) + QPointF(1.5, 1.5));
    p.setPen(QPen(QColor(20, 20, 24), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(pivot, polar_point(pivot, length, degrees));
    p.setPen(QPen(QColor(20, 20, 24), 1));
    p.setBrush(QColor(60, 60, 64));
    p.drawEllipse(pivot, 5, 5);
}

void zero_screw(QPainter& p, QPointF at) {
    p.setPen(QPen(QColor(10, 10, 12), 1));
    p.setBrush(QColor(250, 250, 245));
    p.drawEllipse(at, 6, 6);
    screw(p, at, 4.2);
}

bool is_double_range(const std::string& kind) { return kind == "流表双" || kind == "压表双"; }

}  // namespace

void paint_meter(QPainter& p, const Component& c) {
    const bool volt = c.kind == "压表双" || c.kind == "压表单";
    const bool galvanometer = c.kind == "流计单";
    // Case: black bakelite with a lighter rim.
    p.setPen(QPen(QColor(10, 10, 12), 1));
    p.setBrush(vgrad(QRectF(0, 0, 149, 180), QColor(80, 80, 88), QColor(26, 26, 30)));
    p.drawRoundedRect(QRectF(0.5, 0.5, 148, 179), 10, 10);
    // Dial window.
    QRectF window(8, 8, 133, 100);
    p.setPen(QPen(QColor(120, 120, 120), 1));
    p.setBrush(vgrad(window, QColor(255, 255, 250), QColor(236, 234, 222)));
    p.drawRoundedRect(window, 6, 6);
    const QPointF pivot(74.5, 98);
    const double zero = 230.8;
    const QColor ink(30, 30, 40);
    if (is_double_range(c.kind)) {
        double big = volt ? 15 : 3, small = volt ? 3 : 0.6;
        scale(p, pivot, 70, zero, kMeterSpan, big, 3, 5, true, ink);
        scale(p, pivot, 62, zero, kMeterSpan, small, 3, 5, false, QColor(200, 40, 40));
    } else {
        // Small ranges are marked in a smaller unit, as in the dial window, so the numbers stay short.
        const double range = meter_range(c);
        const ScaleUnit unit = meter_scale_unit(c);
        scale(p, pivot, 68, zero, kMeterSpan, range > 0 ? range * unit.factor : 1, 5, 2, true, ink);
        if (unit.factor != 1.0) centred_text(p, QRectF(100, 84, 36, 14), QString::fromUtf8(unit.name), 11, ink);
    }
    // Mirror strip and the unit letter.
    centred_text(p, QRectF(55, 58, 40, 26), galvanometer ? "G" : (volt ? "V" : "A"), 22, volt ? kBlue : kRed, true);
    needle(p, pivot, 82, meter_needle_angle(c));
    // Bottom: zero screw and the terminal labels.
    zero_screw(p, QPointF(74.5, 118));
    for (const TerminalPlace& t : terminal_places(c)) {
        QColor cap = t.mark == "∨" ? kBlack : kRed;
        post(p, QPointF(t.anchor.x, t.anchor.y), cap, 8);
        QString label;
        if (t.mark == "∨") label = "-";
        else if (t.slot == 1) label = volt ? "3" : "0.6";
        else if (t.slot == 2) label = volt ? "15" : "3";
        else label = "+";
        centred_text(p, QRectF(t.anchor.x - 18, 158, 36, 18), label, 13, Qt::white, true);
    }
}

namespace {
// Face of the multimeter: an ohm scale reversed from the right, a linear scale below.
void multimeter_face(QPainter& p, const Component& c, QPointF pivot) {
    QRectF face(8, 8, 124, 96);
    p.setPen(QPen(QColor(110, 110, 110), 1));
    p.setBrush(vgrad(face, QColor(255, 255, 252), QColor(238, 238, 230)));
    p.drawRoundedRect(face, 6, 6);
    const double zero = 225, span = kMultimeterSpan;
    const QColor green(20, 120, 60);
    // Ohm scale: ∞ at the left end, 0 at the right, the ×1 range's values.
    QRectF arc(pivot.x() - 68, pivot.y() - 68, 136, 136);
    p.setPen(QPen(green, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawArc(arc, static_cast<int>(-zero * 16), static_cast<int>(-span * 16));
    struct OhmMark {
        double ohms;
        const char* text;
    };
    const OhmMark marks[] = {{-1, "∞"}, {50, "50"}, {15, "15"}, {5, "5"}, {0, "0"}};
    for (const OhmMark& m : marks) {
        double f = m.ohms < 0 ? 0 : kMultimeterOhmCentre / (kMultimeterOhmCentre + m.ohms);
        double a = zero + f * span;
        p.setPen(QPen(green, 1.2));
        p.drawLine(polar_point(pivot, 68, a), polar_point(pivot, 74, a));
        QPointF at = polar_point(pivot, 81, a);
        centred_text(p, QRectF(at.x() - 10, at.y() - 6, 20, 12), QString::fromUtf8(m.text), 9, green, m.ohms < 0);
    }
    // Linear scale for volts and amperes.
    scale(p, pivot, 54, zero, span, 10, 5, 2, false, QColor(30, 30, 40));
    centred_text(p, QRectF(52, 72, 36, 12), QStringLiteral("Ω V A"), 9, QColor(60, 60, 70), true);
    needle(p, pivot, 76, multimeter_needle_angle(c));
    p.setPen(Qt::NoPen);
}

// The 20-position selector: off at the top, then the ohm, volt and current ranges clockwise.
void selector(QPainter& p, QPointF centre, int position) {
    p.setPen(Qt::NoPen);
    for (int k = 1; k <= 20; ++k) {
        double a = -90 + (k - 1) * 18;
        QColor group = k == 1 ? QColor(200, 200, 200) : k <= 6 ? QColor(90, 200, 120) : k <= 16 ? QColor(255, 120, 90)
                                                                                              : QColor(110, 170, 255);
        p.setBrush(group);
        p.drawEllipse(polar_point(centre, 35, a), k == position ? 3.4 : 2.2, k == position ? 3.4 : 2.2);
    }
    centred_text(p, QRectF(centre.x() - 14, centre.y() - 50, 28, 10), QStringLiteral("OFF"), 8, QColor(220, 220, 220), true);
    QRadialGradient g(centre + QPointF(-6, -6), 30);
    g.setColorAt(0, QColor(110, 110, 118));
    g.setColorAt(1, QColor(20, 20, 24));
    p.setPen(QPen(QColor(5, 5, 5), 1));
    p.setBrush(g);
    p.drawEllipse(centre, 26, 26);
    // Pointer bar of the knob.
    double a = -90 + (std::clamp(position, 1, 20) - 1) * 18;
    QPointF u = polar_point(QPointF(0, 0), 1, a), n(-u.y(), u.x());
    QPolygonF bar;
    bar << centre + u * 24 + n * 5 << centre + u * 24 - n * 5 << centre - u * 24 - n * 5 << centre - u * 24 + n * 5;
    p.setBrush(vgrad(bar.boundingRect(), QColor(70, 70, 76), QColor(35, 35, 40)));
    p.drawPolygon(bar);
    p.setPen(QPen(QColor(255, 255, 255), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre + u * 8, centre + u * 22);
}
}  // namespace

void paint_multimeter(QPainter& p, const Component& c) {
    // Yellow body with a black front.
    p.setPen(QPen(QColor(150, 110, 0), 1));
    p.setBrush(vgrad(QRectF(0, 0, 140, 251), QColor(255, 214, 60), QColor(230, 170, 20)));
    p.drawRoundedRect(QRectF(0.5, 0.5, 139, 250), 14, 14);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(36, 36, 40));
    p.drawRoundedRect(QRectF(5, 112, 130, 134), 10, 10);
    const QPointF pivot(70, 98);
    multimeter_face(p, c, pivot);
    zero_screw(p, QPointF(70, 122));
    selector(p, QPointF(70, 178), c.state);
    // Ohm-zero knob (its angle is kept in resistance).
    QPointF knob(116, 132);
    p.setPen(QPen(QColor(5, 5, 5), 1));
    p.setBrush(QColor(60, 60, 66));
    p.drawEllipse(knob, 9, 9);
    p.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(knob, polar_point(knob, 8, -c.resistance));
    centred_text(p, QRectF(104, 142, 24, 10), QStringLiteral("Ω调零"), 7, QColor(200, 200, 200));
    // Jacks for the leads.
    const QPointF jacks[2] = {{104, 232}, {36, 232}};
    const QColor jack_colour[2] = {kRed, kBlack};
    for (int i = 0; i < 2; ++i) {
        p.setPen(QPen(QColor(5, 5, 5), 1));
        p.setBrush(jack_colour[i]);
        p.drawEllipse(jacks[i], 7, 7);
        p.setBrush(QColor(10, 10, 10));
        p.drawEllipse(jacks[i], 3, 3);
    }
    centred_text(p, QRectF(88, 212, 32, 10), QStringLiteral("+"), 10, Qt::white, true);
    centred_text(p, QRectF(20, 212, 32, 10), QStringLiteral("COM"), 8, Qt::white, true);
}

namespace {

// A test lead: needle at the probe's tip, handle, and a cable from the handle's back to its jack.
struct Lead {
    QPointF tip, jack;
    int direction;  // +1 the handle goes up to the right, -1 up to the left
    QColor colour;
    QPointF up() const { return QPointF(direction * 1.0, -1.0); }
    QPointF handle_start() const { return tip + up() * kLeadHandleNear; }
    QPointF handle_end() const { return tip + up() * kLeadHandleFar; }
    QPointF guard() const { return handle_start() + up() * 6; }
    QPointF across() const { return QPointF(1.0, direction * 1.0); }
    // The cable's control points, from the jack, sagging down, to the back of the handle.
    std::array<QPointF, 4> cable() const {
        return {jack, jack + QPointF(0, 30), (jack + handle_end()) / 2 + QPointF(0, 50), handle_end() + up() * 8};
    }
};

std::array<Lead, 2> leads_of(const Component& c) {
    return {Lead{QPointF(c.probe1_x, c.probe1_y), QPointF(c.x + 104, c.y + 232), +1, kRed},
            Lead{QPointF(c.probe2_x, c.probe2_y), QPointF(c.x + 36, c.y + 232), -1, kBlack}};
}

}  // namespace

QRectF multimeter_leads_bounds(const Component& c) {
    QRectF box;
    for (const Lead& l : leads_of(c)) {
        QPolygonF points;
        // A cubic stays inside the hull of its control points.
        for (const QPointF& q : l.cable()) points << q;
        points << l.tip << l.guard() - l.across() * 6 << l.guard() + l.across() * 6;
        box |= points.boundingRect();
    }
    // Half the widest pen (the handle's 9) and a pixel of smoothing beyond it.
    return box.adjusted(-6, -6, 6, 6);
}

void paint_multimeter_leads(QPainter& p, const Component& c) {
    for (const Lead& l : leads_of(c)) {
        const QPointF up = l.up(), handle_start = l.handle_start(), handle_end = l.handle_end();
        const std::array<QPointF, 4> bend = l.cable();
        QPainterPath cable(bend[0]);
        cable.cubicTo(bend[1], bend[2], bend[3]);
        p.setBrush(Qt::NoBrush);
        // A probe read from a file may lie a million pixels away.
        p.setPen(QPen(l.colour.darker(160), 4, Qt::SolidLine, Qt::RoundCap));
        stroke_within_reach(p, cable);
        p.setPen(QPen(l.colour, 2.6, Qt::SolidLine, Qt::RoundCap));
        stroke_within_reach(p, cable);
        // Metal needle.
        p.setPen(QPen(kSteelDark, 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(l.tip, handle_start);
        p.setPen(QPen(kSteel.lighter(120), 1, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(l.tip, handle_start);
        // Insulated handle with a finger guard.
        p.setPen(QPen(l.colour.darker(170), 9, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(handle_start + up * 4, handle_end);
        p.setPen(QPen(l.colour.lighter(l.colour == kBlack ? 260 : 140), 6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(handle_start + up * 4, handle_end);
        const QPointF guard = l.guard(), across = l.across();
        p.setPen(QPen(l.colour.darker(170), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(guard - across * 6, guard + across * 6);
    }
}
