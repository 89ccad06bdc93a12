// Draws the built-in faces of the enlarged meters and of the multimeter and writes them as JPEG
// files into resources/files/faces/. Run by hand (tools/make_instrument_faces.sh); the outputs
// are committed. Needles, knobs and screws are not part of the faces: the windows draw them,
// following render/instruments/instrument_geometry.h.
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <cstdio>
#include <vector>

#include "render/instruments/instrument_geometry.h"
#include "solver/multimeter_ranges.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Angles are screen degrees with y pointing down: 0° points right and 90° points down, so larger
// angles turn clockwise. For example, polar(0, 0, 10, 90) is about (0, 10).
QPointF polar(double cx, double cy, double r, double deg) {
    const double a = deg * kPi / 180.0;
    return {cx + r * std::cos(a), cy + r * std::sin(a)};
}

// The pixel size is truncated to an int, so 12.7 becomes 12. The serif and chinese helpers work
// the same way, except that serif is bold by default.
QFont sans(double px, bool bold = false) {
    QFont f("DejaVu Sans");
    f.setPixelSize(static_cast<int>(px));
    f.setBold(bold);
    return f;
}

QFont serif(double px, bool bold = true) {
    QFont f("DejaVu Serif");
    f.setPixelSize(static_cast<int>(px));
    f.setBold(bold);
    return f;
}

QFont chinese(double px, bool bold = false) {
    QFont f("WenQuanYi Zen Hei");
    f.setPixelSize(static_cast<int>(px));
    f.setBold(bold);
    return f;
}

// Text is centred on c inside a fixed 160 × 80 box, which is ample for the short labels drawn
// here.
void centred_text(QPainter& p, QPointF c, const QString& s) {
    const QRectF box(c.x() - 80, c.y() - 40, 160, 80);
    p.drawText(box, Qt::AlignCenter, s);
}

// Ring sector between two radii and two angles (screen degrees, clockwise).
QPainterPath ring_sector(double cx, double cy, double r1, double r2, double a1, double a2) {
    QPainterPath path;
    // Both rectangles share the centre (cx, cy), so both arcs lie on circles around it.
    const QRectF outer(cx - r2, cy - r2, 2 * r2, 2 * r2);
    const QRectF inner(cx - r1, cy - r1, 2 * r1, 2 * r1);
    // QPainterPath angles run counter-clockwise, so screen angles are negated.
    path.arcMoveTo(outer, -a1);
    // The sweep is negated, so a positive screen span a2 − a1 runs clockwise along the outer
    // circle, from a1 to a2.
    path.arcTo(outer, -a1, -(a2 - a1));
    // arcTo first draws a straight line from the current point to the start of the inner arc,
    // which makes one radial side. The inner arc then runs back from a2 to a1, and closeSubpath
    // draws the other radial side.
    path.arcTo(inner, -a2, a2 - a1);
    path.closeSubpath();
    return path;
}

// Dark moulded case with a soft top light.
void paint_case(QPainter& p, QRectF r, double radius) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, QColor(70, 72, 80));
    // The light part of the gradient ends 8% of the way down, so the top light is a thin band and
    // the rest darkens downward.
    g.setColorAt(0.08, QColor(46, 48, 55));
    g.setColorAt(1.0, QColor(20, 21, 25));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(r, radius, radius);
    p.setPen(QPen(QColor(110, 112, 122), 1.5));
    p.setBrush(Qt::NoBrush);
    // Insetting by half a pen width keeps the 1.5 px highlight line inside the case outline.
    p.drawRoundedRect(r.adjusted(1.5, 1.5, -1.5, -1.5), radius - 1, radius - 1);
}

// White dial plate seen through the window, with a thin dark frame and a faint glass sheen.
void paint_plate(QPainter& p, QRectF r) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, QColor(255, 255, 250));
    g.setColorAt(1.0, QColor(238, 236, 226));
    p.setPen(QPen(QColor(15, 15, 15), 3));
    p.setBrush(g);
    p.drawRoundedRect(r, 8, 8);
    // The sheen runs diagonally. Only the 0.45 to 0.56 stretch is visible, peaking at alpha 60,
    // which gives one narrow streak.
    QLinearGradient sheen(r.topLeft(), QPointF(r.left() + r.width() * 0.6, r.bottom()));
    sheen.setColorAt(0.0, QColor(255, 255, 255, 0));
    sheen.setColorAt(0.45, QColor(255, 255, 255, 0));
    sheen.setColorAt(0.5, QColor(255, 255, 255, 60));
    sheen.setColorAt(0.56, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sheen);
    // The 2 px inset keeps the sheen off the 3 px dark frame just drawn.
    p.drawRoundedRect(r.adjusted(2, 2, -2, -2), 7, 7);
}

void paint_mirror(QPainter& p, double cx, double cy, double r1, double r2, double a1, double a2) {
    QPainterPath band = ring_sector(cx, cy, r1, r2, a1, a2);
    QLinearGradient g(QPointF(cx - r2, cy - r2), QPointF(cx + r2, cy - r1));
    g.setColorAt(0.0, QColor(150, 158, 168));
    g.setColorAt(0.3, QColor(230, 236, 242));
    g.setColorAt(0.5, QColor(170, 178, 188));
    g.setColorAt(0.7, QColor(236, 240, 246));
    g.setColorAt(1.0, QColor(150, 158, 168));
    p.setPen(QPen(QColor(90, 90, 95), 1));
    p.setBrush(g);
    p.drawPath(band);
}

// Screw recess in the case (the screw itself is drawn by the window).
void paint_recess(QPainter& p, double cx, double cy, double r) {
    // The centre is dark and the rim is light, from 85% of the radius out to the edge, so the
    // recess reads as sunk into the case.
    QRadialGradient g(QPointF(cx, cy), r);
    g.setColorAt(0.0, QColor(8, 8, 10));
    g.setColorAt(0.85, QColor(16, 16, 20));
    g.setColorAt(1.0, QColor(90, 92, 100));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(cx, cy), r, r);
}

void tick(QPainter& p, double cx, double cy, double r_in, double r_out, double deg, double width) {
    // FlatCap ends each tick exactly at r_in and r_out instead of overshooting by half the pen
    // width.
    p.setPen(QPen(QColor(10, 10, 10), width, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(polar(cx, cy, r_in, deg), polar(cx, cy, r_out, deg));
}

// ----- Meter dials -----

enum class DialKind { AmmeterDual, VoltmeterDual, Ammeter, Voltmeter, Galvanometer };

QImage dial_face(DialKind kind) {
    using namespace dial_geometry;
    QImage img(kWidth, kHeightWithScrew, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    img.fill(QColor(30, 31, 36));
    paint_case(p, QRectF(0, 0, kWidth, kHeightWithScrew), 14);
    paint_plate(p, QRectF(kPlateLeft, kPlateTop, kPlateRight - kPlateLeft, kPlateBottom - kPlateTop));

    const double cx = kPivotX, cy = kPivotY;
    const double a0 = kZeroAngle, a1 = kZeroAngle + kSpan;
    // The mirror band reaches 1° past each end of the scale.
    paint_mirror(p, cx, cy, kMirrorInner, kMirrorOuter, a0 - 1.0, a1 + 1.0);

    // Scale arc and ticks.
    p.setPen(QPen(QColor(10, 10, 10), 1.6));
    p.setBrush(Qt::NoBrush);
    // drawArc takes sixteenths of a degree, counted counter-clockwise, so the screen angles are
    // negated and scaled by 16.
    p.drawArc(QRectF(cx - kTickOuter, cy - kTickOuter, 2 * kTickOuter, 2 * kTickOuter),
              static_cast<int>(-a0 * 16), static_cast<int>(-kSpan * 16));
    // With 30 divisions, major ticks fall at 0, 10, 20 and 30, which are the four places where the
    // printed rows put their four numbers. The other dials use 50 divisions.
    const int divisions = kind == DialKind::AmmeterDual || kind == DialKind::VoltmeterDual ? 30 : 50;
    for (int i = 0; i <= divisions; ++i) {
        const double deg = a0 + kSpan * i / divisions;
        if (i % 10 == 0) tick(p, cx, cy, kTickMajorInner, kTickOuter, deg, 2.4);
        else if (i % 5 == 0) tick(p, cx, cy, kTickMidInner, kTickOuter, deg, 1.7);
        else tick(p, cx, cy, kTickMinorInner, kTickOuter, deg, 1.1);
    }

    // Printed numbers of the two fixed ranges of the double-range meters.
    auto row = [&](double radius, const std::vector<QString>& labels, double px) {
        p.setFont(sans(px, true));
        p.setPen(QColor(10, 10, 10));
        for (size_t k = 0; k < labels.size(); ++k) {
            // Labels are spaced evenly over the span at k/(n − 1), so at least two are needed.
            // Four labels land at 0, 1/3, 2/3 and the full span.
            const double deg = a0 + kSpan * static_cast<double>(k) / static_cast<double>(labels.size() - 1);
            centred_text(p, polar(cx, cy, radius, deg), labels[k]);
        }
    };
    QString unit;
    if (kind == DialKind::AmmeterDual) {
        // These are the same range pairs that the double-range meters switch between: 3 and 0.6 A
        // here, 15 and 3 V below.
        row(kUpperNumberRadius, {"0", "1", "2", "3"}, 19);
        row(kLowerNumberRadius, {"0", "0.2", "0.4", "0.6"}, 15);
        unit = "A";
    } else if (kind == DialKind::VoltmeterDual) {
        row(kUpperNumberRadius, {"0", "5", "10", "15"}, 19);
        row(kLowerNumberRadius, {"0", "1", "2", "3"}, 15);
        unit = "V";
    } else if (kind == DialKind::Galvanometer) {
        unit = "G";
    }
    if (!unit.isEmpty()) {
        p.setFont(serif(40));
        p.setPen(QColor(10, 10, 10));
        centred_text(p, QPointF(kUnitX, kUnitY), unit);
    }

    // Small marks of a school meter: direct current, accuracy class, use lying flat.
    p.setPen(QPen(QColor(20, 20, 20), 2));
    // The row of small marks sits 22 px above the bottom of the plate.
    const double by = kPlateBottom - 22;
    p.drawLine(QPointF(34, by), QPointF(58, by));
    p.setFont(sans(13, true));
    p.drawEllipse(QPointF(80, by), 12, 12);
    centred_text(p, QPointF(80, by), "2.5");
    p.drawLine(QPointF(kPlateRight - 58, by + 8), QPointF(kPlateRight - 34, by + 8));
    p.drawLine(QPointF(kPlateRight - 46, by + 8), QPointF(kPlateRight - 46, by - 8));
    p.setPen(QPen(QColor(200, 30, 30), 2));
    p.drawLine(QPointF(kPlateRight - 88, by), QPointF(kPlateRight - 72, by));
    p.drawLine(QPointF(kPlateRight - 80, by - 8), QPointF(kPlateRight - 80, by + 8));

    // Lower cover with a moulded edge and the zero-screw recess.
    p.setPen(QPen(QColor(95, 97, 106), 1.2));
    p.drawLine(QPointF(24, kPlateBottom + 10), QPointF(kWidth - 24, kPlateBottom + 10));
    // The recess is drawn 6 px wider than the screw, so a dark ring shows around the screw that
    // the window draws.
    paint_recess(p, kScrewX, kScrewY, kScrewRadius + 6);
    p.setFont(chinese(13));
    p.setPen(QColor(190, 192, 200));
    // The same label is placed 70 px to each side of the screw.
    centred_text(p, QPointF(kScrewX - 70, kScrewY + 2), "调零");
    centred_text(p, QPointF(kScrewX + 70, kScrewY + 2), "调零");
    return img;
}

// ----- Multimeter -----

double ohm_angle(double ohms) {
    using namespace multimeter_geometry;
    // The angle is kZeroAngle + kSpan · c/(c + R). At R = 0 the full span is reached, at the right
    // end; R = kOhmCentre lands at half the span; as R grows large the angle approaches
    // kZeroAngle, the left end.
    return kZeroAngle + kSpan * kOhmCentre / (kOhmCentre + ohms);
}

void multimeter_scales(QPainter& p) {
    using namespace multimeter_geometry;
    const double cx = kPivotX, cy = kPivotY;
    const double a0 = kZeroAngle, a1 = kZeroAngle + kSpan;

    // Ohm scale: infinity at the left, zero at the right.
    p.setPen(QPen(QColor(10, 10, 10), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(cx - kOhmTickInner, cy - kOhmTickInner, 2 * kOhmTickInner, 2 * kOhmTickInner),
              static_cast<int>(-a0 * 16), static_cast<int>(-kSpan * 16));
    const double labelled[] = {0, 1, 2, 5, 10, 15, 20, 30, 50, 100, 200};
    const double minor[] = {3, 4, 6, 7, 8, 9, 12, 17.5, 25, 40, 70, 150, 300, 500, 1000, 2000};
    // Minor ticks are 6 px long and point outward from the ohm arc.
    for (double r : minor) tick(p, cx, cy, kOhmTickInner, kOhmTickInner + 6, ohm_angle(r), 1.1);
    p.setFont(sans(13, true));
    for (double r : labelled) {
        const double deg = ohm_angle(r);
        tick(p, cx, cy, kOhmTickInner, kOhmTickOuter, deg, 2.0);
        p.setPen(QColor(10, 10, 10));
        centred_text(p, polar(cx, cy, kOhmNumberRadius, deg), QString::number(r));
    }
    // The ∞ tick is drawn separately at a0, since no finite resistance reaches that angle in
    // ohm_angle.
    tick(p, cx, cy, kOhmTickInner, kOhmTickOuter, a0, 2.0);
    p.setPen(QColor(10, 10, 10));
    p.setFont(sans(17, true));
    centred_text(p, polar(cx, cy, kOhmNumberRadius, a0), "∞");
    p.setFont(serif(26));
    centred_text(p, QPointF(kPlateLeft + 30, kPlateTop + 30), "Ω");
    p.setFont(sans(13, true));
    centred_text(p, QPointF(kPlateRight - 44, kPlateTop + 24), "DC");
    centred_text(p, QPointF(kPlateRight - 44, kPlateTop + 42), "V · mA");

    // Direct-current scale in 50 divisions with three rows of numbers.
    p.setPen(QPen(QColor(10, 10, 10), 1.5));
    p.drawArc(QRectF(cx - kDcTickOuter, cy - kDcTickOuter, 2 * kDcTickOuter, 2 * kDcTickOuter),
              static_cast<int>(-a0 * 16), static_cast<int>(-kSpan * 16));
    for (int i = 0; i <= 50; ++i) {
        const double deg = a0 + kSpan * i / 50.0;
        // Every fifth division gets a major tick, 11 in all; the numbers below sit on every second
        // one of these.
        tick(p, cx, cy, i % 5 == 0 ? kDcTickMajorInner : kDcTickMinorInner, kDcTickOuter, deg, i % 5 == 0 ? 2.0 : 1.1);
    }
    // All three rows share the 50 divisions, so each row's six numbers fall at fifths of the span.
    // The third row is printed in red.
    const int rows[3][6] = {{0, 50, 100, 150, 200, 250}, {0, 10, 20, 30, 40, 50}, {0, 2, 4, 6, 8, 10}};
    const int radii[3] = {kDcRow1Radius, kDcRow2Radius, kDcRow3Radius};
    const QColor colours[3] = {QColor(10, 10, 10), QColor(10, 10, 10), QColor(180, 20, 20)};
    for (int r = 0; r < 3; ++r) {
        p.setFont(sans(r == 0 ? 12 : 13, true));
        p.setPen(colours[r]);
        for (int k = 0; k < 6; ++k)
            centred_text(p, polar(cx, cy, radii[r], a0 + kSpan * k / 5.0), QString::number(rows[r][k]));
    }
    p.setFont(sans(13, true));
    p.setPen(QColor(10, 10, 10));
    // The unit names sit 9° beyond each end of the scale, just inside the row-2 radius.
    centred_text(p, polar(cx, cy, kDcRow2Radius - 4, a0 - 9), "V");
    centred_text(p, polar(cx, cy, kDcRow2Radius - 4, a1 + 9), "mA");

    // The mirror is painted after the scales, so where its band overlaps them it covers them.
    paint_mirror(p, cx, cy, kMirrorInner, kMirrorOuter, a0 - 1, a1 + 1);

    p.setFont(chinese(17, true));
    p.setPen(QColor(30, 30, 30));
    centred_text(p, QPointF(cx, kPlateBottom - 26), "多用电表");
    p.setFont(sans(11));
    centred_text(p, QPointF(cx, kPlateBottom - 9), "DC 20kΩ/V");
}

void selector_ring(QPainter& p) {
    using namespace multimeter_geometry;
    const double cx = kSelectorX, cy = kSelectorY;
    // Raised ring plate.
    QRadialGradient g(QPointF(cx, cy - 20), 150);
    g.setColorAt(0.0, QColor(70, 72, 80));
    g.setColorAt(1.0, QColor(36, 38, 44));
    p.setPen(QPen(QColor(120, 122, 130), 1.5));
    p.setBrush(g);
    p.drawEllipse(QPointF(cx, cy), 142, 142);

    // Coloured bands of the four functions.
    auto band = [&](int from, int to, QColor c) {
        // Positions are 1-based, and each band extends 8° past its first and last position dots.
        const double a1 = kSelectorFirstAngle + kSelectorStep * (from - 1) - 8;
        const double a2 = kSelectorFirstAngle + kSelectorStep * (to - 1) + 8;
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawPath(ring_sector(cx, cy, 126, 134, a1, a2));
    };
    // The bands cover positions 2–6, 7–16 and 17–20; position 1 gets no band.
    band(2, 6, QColor(40, 160, 70));
    band(7, 16, QColor(210, 50, 40));
    band(17, 20, QColor(50, 110, 210));

    // Position dots and labels.
    for (int i = 1; i <= kSelectorCount; ++i) {
        const MultimeterRange& sp = multimeter_range(i);
        const double deg = kSelectorFirstAngle + kSelectorStep * (i - 1);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(235, 235, 235));
        p.drawEllipse(polar(cx, cy, kSelectorKnobRadius + 8, deg), 2.6, 2.6);
        // Label colours are lighter shades of the band hues for Ohms, Volts and Amps; any other
        // mode is printed near-white, in a slightly larger font.
        QColor c = sp.mode == MultimeterMode::Ohms ? QColor(120, 230, 140)
                   : sp.mode == MultimeterMode::Volts ? QColor(255, 150, 140)
                   : sp.mode == MultimeterMode::Amps ? QColor(150, 190, 255)
                                                      : QColor(240, 240, 240);
        p.setPen(c);
        p.setFont(sans(sp.mode == MultimeterMode::Off ? 13 : 12, true));
        centred_text(p, polar(cx, cy, kSelectorLabelRadius, deg), QString::fromUtf8(sp.label));
    }
    // Function names outside the bands.
    p.setFont(serif(20));
    p.setPen(QColor(120, 230, 140));
    // These offsets count steps from position 1: 3 falls on position 4, and 17.5 falls between
    // positions 18 and 19.
    centred_text(p, polar(cx, cy, 152, kSelectorFirstAngle + kSelectorStep * 3), "Ω");
    p.setPen(QColor(255, 150, 140));
    centred_text(p, polar(cx, cy, 152, kSelectorFirstAngle + kSelectorStep * 11.5), "V");
    p.setPen(QColor(150, 190, 255));
    p.setFont(serif(17));
    centred_text(p, polar(cx, cy, 154, kSelectorFirstAngle + kSelectorStep * 17.5), "mA");
    // Socket of the knob.
    p.setPen(QPen(QColor(12, 12, 14), 2));
    p.setBrush(QColor(18, 18, 22));
    // The socket is 2 px wider than the knob, so a dark rim shows around the knob the window
    // draws.
    p.drawEllipse(QPointF(cx, cy), kSelectorKnobRadius + 2, kSelectorKnobRadius + 2);
}

void jack(QPainter& p, double x, double y, QColor ring, const QString& label) {
    using namespace multimeter_geometry;
    // The jack's outline uses a darker shade of its own colour.
    p.setPen(QPen(ring.darker(140), 2));
    p.setBrush(ring);
    p.drawEllipse(QPointF(x, y), kJackRadius, kJackRadius);
    p.setBrush(QColor(10, 10, 10));
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.drawEllipse(QPointF(x, y), 7, 7);
    p.setPen(QColor(235, 235, 235));
    p.setFont(sans(13, true));
    centred_text(p, QPointF(x, y - kJackRadius - 12), label);
}

QImage multimeter_face() {
    using namespace multimeter_geometry;
    QImage img(kWidth, kHeight, QImage::Format_RGB32);
    img.fill(QColor(200, 200, 200));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    paint_case(p, QRectF(0, 0, kWidth, kHeight), 26);
    paint_plate(p, QRectF(kPlateLeft, kPlateTop, kPlateRight - kPlateLeft, kPlateBottom - kPlateTop));
    multimeter_scales(p);

    p.setPen(QPen(QColor(95, 97, 106), 1.2));
    p.drawLine(QPointF(28, kPlateBottom + 8), QPointF(kWidth - 28, kPlateBottom + 8));
    paint_recess(p, kScrewX, kScrewY, kScrewRadius + 5);
    p.setFont(chinese(12));
    p.setPen(QColor(190, 192, 200));
    centred_text(p, QPointF(kScrewX + 58, kScrewY), "机械调零");

    paint_recess(p, kOhmKnobX, kOhmKnobY, kOhmKnobRadius + 6);
    // Travel marks of the ohm-zero knob (270 degrees of turn).
    p.setPen(QPen(QColor(200, 200, 205), 1.5));
    // There are 11 marks, 27° apart, from 135° (down-left) through the top to 405°, which is 45°
    // (down-right): 270° of travel.
    for (int i = 0; i <= 10; ++i)
        tick(p, kOhmKnobX, kOhmKnobY, kOhmKnobRadius + 8, kOhmKnobRadius + 12, 135 + 27.0 * i, 1.4);
    p.setPen(QColor(200, 200, 205));
    p.setFont(chinese(12));
    centred_text(p, QPointF(kOhmKnobX, kOhmKnobY + kOhmKnobRadius + 22), "欧姆调零");

    selector_ring(p);
    jack(p, kJackLeftX, kJackY, QColor(40, 40, 44), "COM");
    jack(p, kJackRightX, kJackY, QColor(200, 30, 30), "+");
    return img;
}

bool write(const QImage& img, const QString& dir, const QString& name) {
    const QString path = dir + "/" + name;
    // JPEG quality is 92. On failure the path goes to stderr, and the caller still tries the
    // remaining faces.
    if (!img.save(path, "JPG", 92)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("wrote %s\n", qPrintable(path));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // Qt needs a QGuiApplication before fonts can be used to draw text with QPainter.
    QGuiApplication app(argc, argv);
    // An optional first argument replaces the default output directory.
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString("resources/files/faces");
    // The result of mkpath is not checked; if the directory cannot be made, the writes that follow
    // fail and are reported.
    QDir().mkpath(dir);
    bool ok = true;
    // &= lets every face be attempted even after one fails; the program exits with 1 if any write
    // failed.
    ok &= write(dial_face(DialKind::AmmeterDual), dir, "dial_ammeter_dual.jpg");
    ok &= write(dial_face(DialKind::VoltmeterDual), dir, "dial_voltmeter_dual.jpg");
    ok &= write(dial_face(DialKind::Ammeter), dir, "dial_ammeter.jpg");
    ok &= write(dial_face(DialKind::Voltmeter), dir, "dial_voltmeter.jpg");
    ok &= write(dial_face(DialKind::Galvanometer), dir, "dial_galvanometer.jpg");
    ok &= write(multimeter_face(), dir, "multimeter.jpg");
    return ok ? 0 : 1;
}
