#include "render/instruments/instrument_painting.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <cmath>

#include "platform/fonts.h"

namespace {
constexpr double kPi = 3.14159265358979323846;
}

QPointF polar_point(double cx, double cy, double r, double deg) {
    const double a = deg * kPi / 180.0;
    return {cx + r * std::cos(a), cy + r * std::sin(a)};
}

double screen_angle(double cx, double cy, double x, double y) {
    // atan2 gives (-180, 180]; adding 360 to negatives gives [0, 360), so a point straight above
    // the centre gives -90, then 270.
    double deg = std::atan2(y - cy, x - cx) * 180.0 / kPi;
    if (deg < 0) deg += 360.0;
    return deg;
}

double angle_difference(double a, double b) {
    // fmod keeps the sign of b - a: a = 350, b = 10 gives -340, then 20; a = 10, b = 350 gives
    // 340, then -20.
    double d = std::fmod(b - a, 360.0);
    if (d <= -180.0) d += 360.0;
    if (d > 180.0) d -= 360.0;
    return d;
}

void paint_needle(QPainter& p, QPointF pivot, double length, double angle, const QRectF& visible) {
    // save and restore keep the clip and render hints from reaching the caller's later drawing.
    p.save();
    p.setClipRect(visible);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF tip = polar_point(pivot.x(), pivot.y(), length, angle);
    // The shank is 6.4 px wide at the pivot, narrows to 2.6 px at 72% of the length and ends in a
    // point at the tip.
    const QPointF base_l = polar_point(pivot.x(), pivot.y(), 3.2, angle - 90);
    const QPointF base_r = polar_point(pivot.x(), pivot.y(), 3.2, angle + 90);
    const QPointF knife = polar_point(pivot.x(), pivot.y(), length * 0.72, angle);
    const QPointF knife_l = knife + (polar_point(0, 0, 1.3, angle - 90));
    const QPointF knife_r = knife + (polar_point(0, 0, 1.3, angle + 90));
    // Soft shadow on the plate, then the needle: a tapered shank ending in a thin knife edge.
    QPolygonF shank({base_l, knife_l, tip, knife_r, base_r});
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 30));
    p.drawPolygon(shank.translated(2, 2));
    p.setBrush(QColor(15, 15, 18));
    p.drawPolygon(shank);
    p.restore();
}

void paint_zero_screw(QPainter& p, QPointF c, double r, double slot_angle, int hover) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient's centre sits up and to the left of the head, which gives the metal its
    // highlight.
    QRadialGradient g(c + QPointF(-r * 0.35, -r * 0.4), r * 1.3);
    g.setColorAt(0.0, QColor(250, 250, 252));
    g.setColorAt(0.55, QColor(176, 180, 188));
    g.setColorAt(1.0, QColor(96, 100, 108));
    p.setPen(QPen(QColor(40, 40, 44), 1.2));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    if (hover == 1 || hover == 2) {
        QPainterPath half;
        const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
        half.moveTo(c);
        // arcTo counts degrees anticlockwise from 3 o'clock with y upward: starting at 90 and
        // sweeping 180 covers the left half, and starting at -90 covers the right, matching
        // screw_half's 1 and 2.
        half.arcTo(box, hover == 1 ? 90 : -90, 180);
        half.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 200, 40, 130));
        p.drawPath(half);
        // Curved arrow beside the screw: left half turns anticlockwise, right half clockwise.
        const double ar = r + 9;
        const QRectF arc_box(c.x() - ar, c.y() - ar, 2 * ar, 2 * ar);
        p.setPen(QPen(QColor(255, 210, 60), 2.4, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        const double start = hover == 1 ? 120 : 60;
        const double span = hover == 1 ? 80 : -80;
        // drawArc takes sixteenths of a degree, counted anticlockwise; negating gives screen
        // degrees.
        p.drawArc(arc_box, static_cast<int>(start * 16), static_cast<int>(span * 16));
        // Head at the lower end of the arc (screen angle = -(start + span)).
        const double end_deg = -(start + span);
        const QPointF end = polar_point(c.x(), c.y(), ar, end_deg);
        const double dir = hover == 1 ? end_deg + 90 : end_deg - 90;  // direction of travel
        // The two barbs, 7 px long, point back at 150 degrees either side of the direction of
        // travel.
        const QPointF a = end + polar_point(0, 0, 7, dir + 150);
        const QPointF b = end + polar_point(0, 0, 7, dir - 150);
        p.setBrush(QColor(255, 210, 60));
        p.drawPolygon(QPolygonF({end, a, b}));
    }
    // The slot.
    const QPointF s1 = polar_point(c.x(), c.y(), r * 0.82, slot_angle);
    const QPointF s2 = polar_point(c.x(), c.y(), r * 0.82, slot_angle + 180);
    // Flat caps keep the slot at exactly 1.64 radii long; the width never drops below 2 px on
    // small screws.
    p.setPen(QPen(QColor(30, 30, 34), std::max(2.0, r * 0.18), Qt::SolidLine, Qt::FlatCap));
    p.drawLine(s1, s2);
    p.restore();
}

int screw_half(QPointF c, double r, double x, double y) {
    const double dx = x - c.x(), dy = y - c.y();
    // A point on the rim counts as inside, and a point exactly on the vertical centre line counts
    // as the right half.
    if (dx * dx + dy * dy > r * r) return 0;
    return x < c.x() ? 1 : 2;
}

QFont instrument_font(int px, bool bold, const char* family) {
    QFont f(substitute_font_family(QString::fromUtf8(family)));
    f.setPixelSize(px);
    f.setBold(bold);
    return f;
}

void centred_text(QPainter& p, QPointF centre, const QString& text) {
    // The text is centred in a fixed 120 by 60 box around the point.
    p.drawText(QRectF(centre.x() - 60, centre.y() - 30, 120, 60), Qt::AlignCenter, text);
}
