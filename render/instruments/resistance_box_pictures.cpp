/*
 * Paints the fixed artwork of the resistance-box window with QPainter: the panel background and
 * one knob picture for each digit 0..9. Each knob picture already has its own digit turned to the
 * top, under the panel's marker. Showing a value is therefore a matter of picking pictures rather
 * than rotating anything at draw time. The panel is opaque RGB32. The knobs are premultiplied ARGB
 * with a transparent surround, so the panel shows around them when they are laid over it.
 */
#include "render/instruments/resistance_box_pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include "render/instruments/instrument_geometry.h"
#include "render/instruments/instrument_painting.h"

namespace {

// Layers outward to inward: a shadow and a skirt of radius 47, the digit ring at radius 38, then a
// cap of radius 27 with a grip bar.
QImage knob_picture(int digit) {
    using namespace resistance_box_geometry;
    QImage img(kKnobSize, kKnobSize, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QPointF c(kKnobSize / 2.0, kKnobSize / 2.0);
    // Shadow, then the black skirt that carries the digits.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawEllipse(c + QPointF(2, 3), 47, 47);
    QRadialGradient skirt(c + QPointF(-14, -16), 70);
    skirt.setColorAt(0.0, QColor(78, 78, 84));
    skirt.setColorAt(1.0, QColor(14, 14, 16));
    p.setBrush(skirt);
    p.setPen(QPen(QColor(5, 5, 5), 1.2));
    p.drawEllipse(c, 47, 47);
    p.setFont(instrument_font(15, true));
    for (int k = 0; k < 10; ++k) {
        // Digits run clockwise; the shown digit sits at the top under the marker.
        const double deg = 270.0 + (k - digit) * 36.0;
        // Only the shown digit is pure white; the others are slightly grey.
        p.setPen(k == digit ? QColor(255, 255, 255) : QColor(215, 215, 215));
        centred_text(p, polar_point(c.x(), c.y(), 38, deg), QString::number(k));
    }
    // Raised cap with a grip bar.
    QRadialGradient cap(c + QPointF(-8, -10), 40);
    cap.setColorAt(0.0, QColor(96, 96, 104));
    cap.setColorAt(1.0, QColor(24, 24, 28));
    p.setBrush(cap);
    p.setPen(QPen(QColor(8, 8, 8), 1.2));
    p.drawEllipse(c, 27, 27);
    p.save();
    p.translate(c);
    // The grip bar turns -36 degrees per digit, matching the digit ring's rotation. It is drawn
    // upright as a 16 × 50 bar through the centre.
    p.rotate((0 - digit) * 36.0);
    QLinearGradient bar(QPointF(-8, 0), QPointF(8, 0));
    bar.setColorAt(0.0, QColor(30, 30, 34));
    bar.setColorAt(0.5, QColor(110, 110, 118));
    bar.setColorAt(1.0, QColor(30, 30, 34));
    p.setBrush(bar);
    p.setPen(QPen(QColor(8, 8, 8), 1));
    p.drawRoundedRect(QRectF(-8, -25, 16, 50), 6, 6);
    p.restore();
    return img;
}

// A shadow, a body shaded lighter and darker from the given colour, a brass centre, then the label
// 28 px below the centre.
void binding_post(QPainter& p, QPointF c, QColor colour, const QString& label) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 80));
    p.drawEllipse(c + QPointF(2, 3), 17, 17);
    QRadialGradient g(c + QPointF(-5, -6), 22);
    g.setColorAt(0.0, colour.lighter(160));
    g.setColorAt(1.0, colour.darker(150));
    p.setBrush(g);
    p.setPen(QPen(colour.darker(220), 1.2));
    p.drawEllipse(c, 16, 16);
    QRadialGradient brass(c + QPointF(-2, -2), 8);
    brass.setColorAt(0.0, QColor(250, 230, 160));
    brass.setColorAt(1.0, QColor(170, 130, 50));
    p.setBrush(brass);
    p.drawEllipse(c, 6, 6);
    p.setPen(QColor(230, 230, 230));
    p.setFont(instrument_font(12, true));
    centred_text(p, c + QPointF(0, 28), label);
}

}  // namespace

std::vector<QImage> make_resistance_box_knob_pictures() {
    std::vector<QImage> pictures;
    // Picture d shows digit d, and show_value indexes the stored list by digit value.
    for (int d = 0; d < 10; ++d) pictures.push_back(knob_picture(d));
    return pictures;
}

// The wood gradient first covers the whole image, then the dark panel is inset by 6 px inside it.
QImage make_resistance_box_panel() {
    using namespace resistance_box_geometry;
    QImage img(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Brown moulded panel in a wooden frame.
    QLinearGradient wood(0, 0, kWidth, kHeight);
    wood.setColorAt(0.0, QColor(150, 96, 52));
    wood.setColorAt(1.0, QColor(112, 66, 32));
    p.fillRect(img.rect(), wood);
    QLinearGradient panel(0, 0, 0, kHeight);
    panel.setColorAt(0.0, QColor(58, 44, 38));
    panel.setColorAt(1.0, QColor(32, 24, 20));
    p.setBrush(panel);
    p.setPen(QPen(QColor(20, 14, 10), 2));
    p.drawRoundedRect(QRectF(6, 6, kWidth - 12, kHeight - 12), 8, 8);

    // The multipliers run left to right in the same order as the digit weights in value_of_digits.
    // For example, the first knob counts 10000 tenths, which is ×1000 Ω.
    const char* multipliers[5] = {"×1000", "×100", "×10", "×1", "×0.1"};
    for (int i = 0; i < 5; ++i) {
        // kKnobX and kKnobY give each knob picture's top-left corner; the centre is half a picture
        // further in.
        const double cx = kKnobX[i] + kKnobSize / 2.0;
        const double top = kKnobY[i];
        // Marker above the knob and the multiplier under it.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(245, 245, 240));
        // The marker's tip stops 1 px above the knob's top, over the digit at 270 degrees.
        p.drawPolygon(QPolygonF({QPointF(cx - 7, top - 12), QPointF(cx + 7, top - 12), QPointF(cx, top - 1)}));
        p.setPen(QColor(245, 245, 240));
        p.setFont(instrument_font(15, true));
        centred_text(p, QPointF(cx, top + kKnobSize + 10), QString::fromUtf8(multipliers[i]));
        // Engraved ring around the knob.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(90, 74, 64), 1.5));
        // The ring's radius of 50 lies just outside the knob skirt's radius of 47.
        p.drawEllipse(QPointF(cx, top + kKnobSize / 2.0), 50, 50);
    }
    // Name plate at the lower left.
    p.setPen(QColor(240, 230, 200));
    p.setFont(instrument_font(22, true, "WenQuanYi Zen Hei"));
    centred_text(p, QPointF(58, 222), QStringLiteral("电阻箱"));
    p.setFont(instrument_font(12, true));
    centred_text(p, QPointF(58, 250), QStringLiteral("0～9999.9 Ω"));
    // Terminals at the lower right.
    binding_post(p, QPointF(424, 230), QColor(200, 30, 30), QStringLiteral("+"));
    binding_post(p, QPointF(470, 230), QColor(40, 40, 44), QStringLiteral("−"));
    return img;
}
