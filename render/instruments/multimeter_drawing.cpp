/*
 * Paints the enlarged multimeter into an image and converts between the range selector's positions
 * and screen angles. draw_multimeter layers, in order, the face picture (or a dark fill if none
 * loaded), the needle clipped to the dial plate, the zero screw, the ohm-zero knob and the
 * selector knob, each painted over the last. selector_angle and selector_position_towards map in
 * opposite directions: one draws the selector at a position, the other lets a pointer direction
 * pick the nearest position. The ohm knob's pointer and knurl turn at the same 1.5 degrees per
 * knob unit.
 */
#include "render/instruments/multimeter_drawing.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <cmath>

#include "render/apparatus_look.h"
#include "render/instruments/instrument_faces.h"
#include "render/instruments/instrument_geometry.h"
#include "render/instruments/instrument_painting.h"

namespace {

// A shadow offset by (3, 5) goes first, then a body lit from the upper left. The grip bar is drawn
// in a frame rotated about the centre; save/restore keeps that rotation from reaching the later
// painting.
void paint_selector_knob(QPainter& p, double angle) {
    using namespace multimeter_geometry;
    const QPointF c(kSelectorX, kSelectorY);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawEllipse(c + QPointF(3, 5), kSelectorKnobRadius, kSelectorKnobRadius);
    QRadialGradient body(c + QPointF(-20, -24), kSelectorKnobRadius * 1.5);
    body.setColorAt(0.0, QColor(92, 94, 102));
    body.setColorAt(1.0, QColor(22, 22, 26));
    p.setBrush(body);
    p.setPen(QPen(QColor(8, 8, 10), 1.5));
    p.drawEllipse(c, kSelectorKnobRadius, kSelectorKnobRadius);
    // Grip bar across the knob, its pointer end marked white.
    p.save();
    p.translate(c);
    p.rotate(angle);
    QLinearGradient bar(QPointF(0, -14), QPointF(0, 14));
    bar.setColorAt(0.0, QColor(40, 40, 46));
    bar.setColorAt(0.45, QColor(130, 132, 140));
    bar.setColorAt(1.0, QColor(30, 30, 34));
    p.setBrush(bar);
    p.setPen(QPen(QColor(6, 6, 8), 1.2));
    // The bar spans the knob's diameter less 6 px at each end and is 28 px tall. The white
    // triangle sits at the positive-x end, so at angle 0 it faces 3 o'clock and rotate(angle)
    // makes it point along selector_angle.
    p.drawRoundedRect(QRectF(-kSelectorKnobRadius + 6, -14, 2 * kSelectorKnobRadius - 12, 28), 12, 12);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 250, 250));
    p.drawPolygon(QPolygonF({QPointF(kSelectorKnobRadius - 4, 0), QPointF(kSelectorKnobRadius - 22, -8),
                             QPointF(kSelectorKnobRadius - 22, 8)}));
    p.restore();
}

void paint_ohm_knob(QPainter& p, double knob_angle) {
    using namespace multimeter_geometry;
    const QPointF c(kOhmKnobX, kOhmKnobY);
    QRadialGradient body(c + QPointF(-8, -10), kOhmKnobRadius * 1.6);
    body.setColorAt(0.0, QColor(100, 100, 108));
    body.setColorAt(1.0, QColor(18, 18, 22));
    p.setBrush(body);
    p.setPen(QPen(QColor(6, 6, 8), 1.2));
    p.drawEllipse(c, kOhmKnobRadius, kOhmKnobRadius);
    // Knurled rim.
    p.setPen(QPen(QColor(60, 60, 66), 1.2));
    for (int i = 0; i < 36; ++i) {
        // The knurl lines are 10 degrees apart and shift by 1.5 degrees per knob unit, the same
        // rate as the pointer, so the rim appears to turn with the knob.
        const double deg = i * 10.0 + knob_angle * 1.5;
        p.drawLine(polar_point(c.x(), c.y(), kOhmKnobRadius - 5, deg), polar_point(c.x(), c.y(), kOhmKnobRadius - 1, deg));
    }
    const double deg = ohm_knob_pointer_angle(knob_angle);
    p.setPen(QPen(QColor(250, 250, 250), 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(polar_point(c.x(), c.y(), 8, deg), polar_point(c.x(), c.y(), kOhmKnobRadius - 6, deg));
}

}  // namespace

// Positions outside 1..kSelectorCount are drawn as position 1. Position p lies (p - 1) steps
// clockwise from the first angle, and fmod brings the sum back under 360.
double selector_angle(int position) {
    using namespace multimeter_geometry;
    if (position < 1 || position > kSelectorCount) position = 1;
    return std::fmod(kSelectorFirstAngle + kSelectorStep * (position - 1), 360.0);
}

int selector_position_towards(double x, double y) {
    using namespace multimeter_geometry;
    const double deg = screen_angle(kSelectorX, kSelectorY, x, y);
    // Adding 720 keeps fmod's argument positive when deg lies below the first angle. For example,
    // deg 10 with a first angle of 120 gives fmod(610, 360) = 250 degrees clockwise from position
    // 1.
    const double from_first = std::fmod(deg - kSelectorFirstAngle + 720.0, 360.0);
    // The offset is rounded to the nearest step. The modulo wraps a rounding that reaches
    // kSelectorCount back to step 0, so a direction just before position 1 selects position 1.
    const int step = static_cast<int>(std::lround(from_first / kSelectorStep)) % kSelectorCount;
    return step + 1;
}

// Knob 0 points to 135 degrees and knob 180 to 405, a clockwise sweep of 270 degrees.
double ohm_knob_pointer_angle(double knob_angle) { return 135.0 + knob_angle * 1.5; }

void draw_multimeter(QImage& target, const Component& mm, int screw_hover) {
    using namespace multimeter_geometry;
    QPainter p(&target);
    p.setRenderHint(QPainter::Antialiasing);
    const QImage& face = instrument_face("multimeter");
    if (face.isNull()) p.fillRect(target.rect(), QColor(40, 40, 44));
    else p.drawImage(0, 0, face);
    // The needle is clipped to the plate, inset 2 px on each side, and cut off at
    // kNeedleVisibleBottom.
    paint_needle(p, QPointF(kPivotX, kPivotY), kNeedleLength, multimeter_needle_angle(mm),
                 QRectF(kPlateLeft + 2, kPlateTop + 2, kPlateRight - kPlateLeft - 4, kNeedleVisibleBottom - kPlateTop - 4));
    // The screw slot rests at 60 degrees and turns 15 degrees per degree that the mechanical zero
    // is moved. For example, a zero moved 2 degrees from kZeroAngle puts the slot at 90.
    const double slot = 60.0 + (mm.emf_or_zero_angle - kZeroAngle) * 15.0;
    paint_zero_screw(p, QPointF(kScrewX, kScrewY), kScrewRadius, slot, screw_hover);
    // For the multimeter, the record's resistance field carries the ohm-zero knob angle; the
    // window's knob drag writes it there.
    paint_ohm_knob(p, mm.resistance);
    paint_selector_knob(p, selector_angle(mm.state));
}
