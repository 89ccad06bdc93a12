#include "render/pictures/picture_kit.h"

#include <QFont>
#include <QFontDatabase>
#include <QLinearGradient>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

namespace kit {

QBrush vgrad(const QRectF& r, const QColor& top, const QColor& bottom) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return QBrush(g);
}

QBrush hgrad(const QRectF& r, const QColor& left, const QColor& right) {
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0, left);
    g.setColorAt(1, right);
    return QBrush(g);
}

void post(QPainter& p, QPointF c, const QColor& cap, double r) {
    p.save();
    // Hexagonal brass nut.
    QPolygonF hex;
    for (int i = 0; i < 6; ++i) {
        double a = M_PI / 6 + i * M_PI / 3;
        hex << QPointF(c.x() + (r + 3) * std::cos(a), c.y() + (r + 3) * std::sin(a));
    }
    p.setPen(QPen(kBrassDark, 1));
    p.setBrush(vgrad(hex.boundingRect(), kBrass.lighter(125), kBrassDark));
    p.drawPolygon(hex);
    // Cap with a soft highlight.
    QRadialGradient g(c + QPointF(-r * 0.35, -r * 0.35), r * 1.3);
    g.setColorAt(0, cap.lighter(170));
    g.setColorAt(0.6, cap);
    g.setColorAt(1, cap.darker(150));
    p.setPen(QPen(cap.darker(180), 1));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    // The hole where the wire goes in.
    p.setPen(Qt::NoPen);
    p.setBrush(cap.darker(250));
    p.drawEllipse(c, r * 0.28, r * 0.28);
    p.restore();
}

void clip_post(QPainter& p, QPointF c, const QColor& cap) {
    p.save();
    p.setPen(QPen(kSteelDark, 1));
    p.setBrush(vgrad(QRectF(c.x() - 6, c.y() - 10, 12, 20), kSteel.lighter(115), kSteelDark));
    p.drawRoundedRect(QRectF(c.x() - 6, c.y() - 10, 12, 20), 2, 2);
    p.restore();
    post(p, c, cap, 6.5);
}

void board(QPainter& p, const QRectF& r, const QColor& top, const QColor& edge, double radius) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(edge.darker(115));
    p.drawRoundedRect(r.translated(0, 2), radius, radius);
    p.setPen(QPen(edge, 1));
    p.setBrush(vgrad(r, top.lighter(108), top));
    p.drawRoundedRect(r, radius, radius);
    p.restore();
}

void screw(QPainter& p, QPointF c, double r) {
    p.save();
    p.setPen(QPen(kSteelDark, 0.8));
    p.setBrush(vgrad(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), kSteel.lighter(120), kSteelDark));
    p.drawEllipse(c, r, r);
    p.setPen(QPen(kSteelDark.darker(130), 1));
    p.drawLine(QPointF(c.x() - r * 0.7, c.y() + r * 0.3), QPointF(c.x() + r * 0.7, c.y() - r * 0.3));
    p.restore();
}

namespace {

// Text whose letters come out smaller than this on the device is a smudge, not letters, in any
// face: the component box's buttons show the pictures at about a tenth of their size.
constexpr double kLegibleTextPixels = 4;

// The ink such a text leaves: a faint band of its colour about as wide and tall as its letters,
// estimated without a face (loading one at each size was most of a box button's cost).
void distant_text(QPainter& p, const QRectF& box, const QString& text, int pixel_size, const QColor& colour, bool bold) {
    double width = 0;
    // In ems: a Chinese character is square, a Latin letter or digit about half as wide.
    for (const QChar ch : text) width += ch.isSpace() ? 0.3 : (ch.unicode() < 0x80 ? 0.55 : 1.0);
    QRectF band(0, 0, std::min(width * pixel_size, box.width()), std::min(0.7 * pixel_size, box.height()));
    band.moveCenter(box.center());
    QColor ink = colour;
    // About the share of a line of letters their strokes cover; bold strokes cover more.
    ink.setAlphaF((bold ? 0.7f : 0.45f) * colour.alphaF());
    p.fillRect(band, ink);
}

}  // namespace

void centred_text(QPainter& p, const QRectF& box, const QString& text, int pixel_size, const QColor& colour,
                  bool bold) {
    if (pixel_size * std::sqrt(std::abs(p.transform().determinant())) < kLegibleTextPixels) {
        distant_text(p, box, text, pixel_size, colour, bold);
        return;
    }
    p.save();
    // The desktop's sans-serif face: numbers and marks on instruments read best without serifs.
    QFont f = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    f.setPixelSize(pixel_size);
    f.setBold(bold);
    p.setFont(f);
    p.setPen(colour);
    p.drawText(box, Qt::AlignCenter, text);
    p.restore();
}

void sign(QPainter& p, QPointF c, bool plus, const QColor& colour, double s) {
    p.save();
    p.setPen(QPen(colour, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(c.x() - s, c.y()), QPointF(c.x() + s, c.y()));
    if (plus) p.drawLine(QPointF(c.x(), c.y() - s), QPointF(c.x(), c.y() + s));
    p.restore();
}

void short_wire(QPainter& p, QPointF a, QPointF b) {
    p.save();
    QPainterPath path(a);
    QPointF mid = (a + b) / 2 + QPointF(0, -std::abs(b.x() - a.x()) * 0.18 - 6);
    path.quadTo(mid, b);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kCopper.darker(140), 4.5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(path);
    p.setPen(QPen(kCopper.lighter(130), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(path);
    p.restore();
}

}  // namespace kit
