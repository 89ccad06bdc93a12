/*
 * Draws an enlarged meter dial onto an image and builds the texts its window shows. draw_dial
 * picks a built-in face by the meter's kind and paints, for every kind except the two dual ones,
 * the scale numbers and unit. It then paints the needle clipped to the plate and, when asked, the
 * zero screw. dial_scale_numbers and paint_variable_scale both derive the unit from scale_unit, so
 * the printed numbers and the printed unit agree.
 */
#include "render/instruments/dial_drawing.h"

#include <QPainter>
#include <cmath>

#include "render/apparatus_look.h"
#include "render/instruments/instrument_faces.h"
#include "render/instruments/instrument_geometry.h"
#include "render/instruments/instrument_painting.h"

namespace {

// Three significant digits keep neighbouring numbers apart; large ones are written out in
// full rather than as 1.2e+03.
QString scale_number(double v) {
    // Three significant digits switch to exponent form once a number reaches 1000: 1200 gives
    // "1.2e+03", so it falls back to fixed notation with no decimals, "1200".
    const QString short_text = QString::number(v, 'g', 3);
    return short_text.contains(QLatin1Char('e')) ? QString::number(v, 'f', 0) : short_text;
}

// Numbers and unit of the meters whose range the user sets: five steps from zero. The
// galvanometer's face carries its letter, so its unit goes small at the scale's end.
void paint_variable_scale(QPainter& p, const Component& meter) {
    using namespace dial_geometry;
    // The unit decides only the printed name here; the numbers come already scaled from
    // dial_scale_numbers.
    const ScaleUnit unit = scale_unit(meter_range(meter), is_voltmeter_kind(meter));
    const QStringList numbers = dial_scale_numbers(meter);
    p.setPen(QColor(10, 10, 10));
    p.setFont(instrument_font(19, true));
    for (int k = 0; k < numbers.size(); ++k) {
        // The six numbers sit evenly over the span, one fifth apart: 230.8, 246.48, 262.16 and so
        // on up to 309.2 degrees.
        const double deg = kZeroAngle + kSpan * k / 5.0;
        centred_text(p, polar_point(kPivotX, kPivotY, kUpperNumberRadius, deg), numbers[k]);
    }
    // This kind gets a small unit at the lower radius, at the full-scale angle, and returns before
    // the large unit letter is drawn.
    if (meter.kind == "流计单") {
        p.setFont(instrument_font(15, true));
        centred_text(p, polar_point(kPivotX, kPivotY, kLowerNumberRadius, kZeroAngle + kSpan), QString::fromUtf8(unit.name));
        return;
    }
    p.setFont(instrument_font(40, true, "DejaVu Serif"));
    centred_text(p, QPointF(kUnitX, kUnitY), QString::fromUtf8(unit.name));
}

}  // namespace

QStringList dial_scale_numbers(const Component& meter) {
    const double range = meter_range(meter);
    const ScaleUnit unit = scale_unit(range, is_voltmeter_kind(meter));
    QStringList numbers;
    // Six values, k from 0 to 5: with a unit factor of 1, a range of 0.6 gives 0, 0.12, 0.24,
    // 0.36, 0.48, 0.6.
    for (int k = 0; k <= 5; ++k) numbers << scale_number(k * range / 5.0 * unit.factor);
    return numbers;
}

QString instrument_number_text(double x) {
    // A value this close to zero, including -0.0, prints as "0" instead of an exponent form or a
    // sign.
    if (std::abs(x) < 1e-300) return QStringLiteral("0");
    return QString::number(x, 'g', 13);
}

std::string dial_face_name(const Component& meter) {
    if (meter.kind == "流表双") return "dial_ammeter_dual";
    if (meter.kind == "压表双") return "dial_voltmeter_dual";
    if (meter.kind == "压表单") return "dial_voltmeter";
    if (meter.kind == "流计单") return "dial_galvanometer";
    // Any kind not matched above falls back to the plain ammeter face.
    return "dial_ammeter";
}

void draw_dial(QImage& target, const Component& meter, bool with_screw, int hover) {
    using namespace dial_geometry;
    QPainter p(&target);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QImage& face = instrument_face(dial_face_name(meter));
    // A face that is missing or failed to decode leaves a plain fill, and the scale and needle are
    // still drawn over it.
    if (face.isNull()) p.fillRect(target.rect(), QColor(245, 245, 240));
    else p.drawImage(0, 0, face);
    // The two dual kinds get no painted numbers or unit here.
    if (meter.kind != "流表双" && meter.kind != "压表双") paint_variable_scale(p, meter);
    // The clip is the plate inset by 2 px and cut at the needle's visible bottom: x 16 to 432, y
    // 12 to 206.
    paint_needle(p, QPointF(kPivotX, kPivotY), kNeedleLength, meter_needle_angle(meter),
                 QRectF(kPlateLeft + 2, kPlateTop + 2, kPlateRight - kPlateLeft - 4, kNeedleVisibleBottom - kPlateTop - 4));
    if (with_screw) {
        // The slot turns with the zero: 15 degrees of slot per degree of needle.
        const double slot = 60.0 + (meter.emf_or_zero_angle - kZeroAngle) * 15.0;
        // One screw step of 0.6 degrees of needle turns the slot by 9 degrees, from 60 to 69.
        paint_zero_screw(p, QPointF(kScrewX, kScrewY), kScrewRadius, slot, hover);
    }
}

QString dial_caption(const Component& meter) {
    const bool volts = is_voltmeter_kind(meter);
    // Voltmeter kinds are checked first; of the rest, only the kind with the galvanometer face
    // gets the second word.
    const char* word = volts ? "电压表" : meter.kind == "流计单" ? "电流计" : "电流表";
    return QString::fromUtf8(word) + QString::fromStdString(meter.display_name) + QStringLiteral("（量程") +
           instrument_number_text(meter_range(meter)) + (volts ? "V" : "A") + QStringLiteral("）");
}
