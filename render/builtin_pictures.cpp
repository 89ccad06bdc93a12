#include "render/builtin_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <optional>

#include "model/apparatus_geometry.h"
#include "model/meter_ranges.h"
#include "model/model_state.h"
#include "platform/fonts.h"
#include "platform/pictures.h"
#include "render/pictures/apparatus_pictures.h"

namespace {

// Palette of the colour strips (RGB): the first row bright, the second deep.
const QColor kPalette[2][kStripColumns] = {
    {QColor(0, 0, 0), QColor(230, 30, 30), QColor(255, 128, 0), QColor(240, 200, 0), QColor(40, 180, 40),
     QColor(0, 190, 200), QColor(30, 90, 240), QColor(140, 60, 220), QColor(230, 40, 180), QColor(128, 128, 128)},
    {QColor(70, 70, 70), QColor(140, 0, 0), QColor(160, 80, 20), QColor(128, 110, 0), QColor(0, 110, 40),
     QColor(0, 110, 120), QColor(0, 30, 140), QColor(80, 20, 120), QColor(150, 20, 90), QColor(190, 190, 190)},
};

QImage colour_strip(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    // Every line of a row is the same: the first is made pixel by pixel, the others copied.
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        const int row = y * 2 / h;
        if (y > 0 && (y - 1) * 2 / h == row) std::copy_n(reinterpret_cast<const QRgb*>(img.constScanLine(y - 1)), w, line);
        else
            for (int x = 0; x < w; ++x) line[x] = kPalette[row][x * kStripColumns / w].rgb();
    }
    return img;
}

QImage tick() {
    QImage img(12, 12, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(20, 150, 40), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(2, 6.5), QPointF(5, 9.5), QPointF(10, 2.5)}));
    return img;
}

QImage question() {
    QImage img(12, 12, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(210, 40, 30), 1.6, Qt::SolidLine, Qt::RoundCap));
    QPainterPath path;
    path.moveTo(3.5, 4);
    path.cubicTo(3.5, 0.5, 9, 0.5, 8.5, 4);
    path.cubicTo(8.2, 6, 6, 6, 6, 8);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(210, 40, 30));
    p.drawEllipse(QPointF(6, 10.4), 1.1, 1.1);
    return img;
}

QImage triangle(bool up) {
    QImage img(23, 24, QImage::Format_RGB32);
    img.fill(QColor(0x6F, 0x95, 0x82));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    if (up) p.drawPolygon(QPolygonF({QPointF(11.5, 6), QPointF(18, 17), QPointF(5, 17)}));
    else p.drawPolygon(QPolygonF({QPointF(5, 7), QPointF(18, 7), QPointF(11.5, 18)}));
    return img;
}

QImage brush_cursor() {
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Wooden handle from the upper right, a metal ferrule, bristles whose tip is the hot spot.
    p.setPen(QPen(QColor(60, 30, 10), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(29, 3), QPointF(20, 15));
    p.setPen(QPen(QColor(170, 100, 50), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(29, 3), QPointF(20, 15));
    p.setPen(QPen(QColor(90, 90, 100), 6, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(20, 15), QPointF(17, 19));
    QPainterPath bristles;
    bristles.moveTo(14, 17);
    bristles.cubicTo(20, 20, 19, 22, 15.5, 23);
    bristles.lineTo(kBrushHotX, kBrushHotY);
    bristles.cubicTo(12, 22, 12, 20, 14, 17);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(220, 40, 40));
    p.drawPath(bristles);
    return img;
}

QImage eraser_cursor() {
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A tilted block whose rubbing corner is the hot spot.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(245, 130, 150));
    p.drawPolygon(QPolygonF({QPointF(kEraserHotX, kEraserHotY), QPointF(16, 3), QPointF(28, 10), QPointF(18, 20)}));
    p.setBrush(QColor(70, 110, 220));
    p.drawPolygon(QPolygonF({QPointF(kEraserHotX, kEraserHotY), QPointF(11, 8), QPointF(23, 15), QPointF(18, 20)}));
    return img;
}

// Caption and sample record of each box entry.
struct BoxEntry {
    const char* entry;
    const char* caption;
    int state;
};
const BoxEntry kBoxEntries[] = {
    {"电源", "电源", 0},       {"开关", "开关", 1},       {"双掷", "双掷开关", 1},   {"电灯", "电灯", 0},
    {"电铃", "电铃", 0},       {"电阻", "电阻", 0},       {"电阻箱", "电阻箱", 0},   {"变阻器", "变阻器", 50},
    {"电动机", "电动机", 0},   {"流计单", "电流计", 0},   {"流表双", "电流表", 0},   {"压表双", "电压表", 0},
    {"多用表", "多用表", 1},   {"二极管", "二极管", 0},   {"接线柱", "接线柱", 0},   {"温变电灯", "变阻电灯", 0},
    {"电阻测试", "测电阻丝", 106}, {"电热烧瓶", "电热烧瓶", 0}, {"注释", "注释", 0},     {"箭头", "箭头", 0},
};

// The record whose picture a box entry shows; none for the note and the arrow, drawn apart.
std::optional<Component> box_sample(const BoxEntry& e) {
    const std::string entry = e.entry;
    if (entry == "注释" || entry == "箭头") return std::nullopt;
    Component c;
    c.kind = entry;
    c.id_name = entry + "1";
    c.state = e.state;
    c.aux_state = entry == "流表双" || entry == "压表双" || entry == "流计单" ? 1 : 0;
    c.emf_or_zero_angle = entry == "多用表" ? 225 : (c.aux_state == 1 ? 230.8 : 0);
    c.rated_current_or_range = entry == "流计单" ? 0.003 : 3;
    c.rated_voltage_or_range = 6;
    // A double-range meter shows its largest range, as a new one starts.
    if (is_double_range_meter(c)) select_range(c, 0);
    c.resistance = entry == "多用表" ? 90 : 10;
    c.power_temperature_or_angle = 20;
    if (entry == "电阻测试") c.aux_state = 428;
    return c;
}

void icon_for(QPainter& p, const BoxEntry& e, const QRectF& box) {
    const std::string entry = e.entry;
    if (entry == "注释") {
        QFont f(substitute_font_family(QStringLiteral("宋体")));
        f.setPixelSize(16);
        f.setBold(true);
        f.setItalic(true);
        p.setFont(f);
        p.setPen(QColor(30, 90, 200));
        p.drawText(box, Qt::AlignCenter, QStringLiteral("A"));
        return;
    }
    if (entry == "箭头") {
        p.setPen(QPen(QColor(220, 60, 40), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(box.left() + 3, box.bottom() - 4), QPointF(box.right() - 6, box.top() + 6));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(220, 60, 40));
        QPointF tip(box.right() - 3, box.top() + 3);
        p.drawPolygon(QPolygonF({tip, tip + QPointF(-9, 2), tip + QPointF(-2, 9)}));
        return;
    }
    const std::optional<Component> c = box_sample(e);
    const ApparatusGeometry* g = apparatus_geometry(*c);
    if (!g) return;
    // The part shown, in the picture's own coordinates: the whole apparatus with a little room,
    // or for long or tall apparatus their most telling part.
    QRectF source(-2, -2, g->width + 4, g->height + 4);
    if (entry == "电阻测试") source = QRectF(80, -2, 110, 52);
    if (entry == "电热烧瓶") source = QRectF(-2, 200, g->width + 4, g->height - 196);
    double scale = std::min(box.width() / source.width(), box.height() / source.height());
    QSizeF size(source.width() * scale, source.height() * scale);
    QRectF target(box.center().x() - size.width() / 2, box.center().y() - size.height() / 2, size.width(), size.height());
    // Painted straight at button size, its texts as faint bands (kit::centred_text): rasterising
    // the full-size picture, with a face loaded for each text size, and scaling it down cost
    // nearly five times as much.
    p.save();
    p.setClipRect(target);
    p.translate(target.topLeft());
    p.scale(scale, scale);
    p.translate(-source.topLeft());
    paint_apparatus(p, *c);
    p.restore();
}

QImage box_button(const BoxEntry& e) {
    QImage img(71, 23, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, 23);
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(1, QColor(232, 240, 236));
    p.fillRect(img.rect(), g);
    p.setRenderHint(QPainter::Antialiasing);
    icon_for(p, e, QRectF(1, 1, 25, 21));
    p.setFont(box_caption_font());
    p.setPen(kBoxCaptionColour);
    p.drawText(kBoxCaptionPlace, Qt::AlignCenter, QString::fromUtf8(e.caption));
    return img;
}

QString box_button_name(const BoxEntry& e) { return kBoxButtonPicturePrefix + QString::fromUtf8(e.entry); }

}  // namespace

QFont box_caption_font() {
    // The sans face: a thin Song face at this size reads grey on the button's light ground.
    QFont f(substitute_font_family(QStringLiteral("黑体")));
    f.setPixelSize(11);
    return f;
}

QStringList box_captions() {
    QStringList out;
    for (const BoxEntry& e : kBoxEntries) out << QString::fromUtf8(e.caption);
    return out;
}

void load_builtin_pictures() {
    // Each button is drawn when first looked up, from this run's fonts and settings.
    for (const BoxEntry& e : kBoxEntries) register_picture_maker(box_button_name(e), [&e] { return box_button(e); });
    register_picture_maker(kColourStripSmall, [] { return colour_strip(130, 24); });
    register_picture_maker(kColourStripLarge, [] { return colour_strip(195, 36); });
    register_picture_maker(kTickPicture, tick);
    register_picture_maker(kQuestionPicture, question);
    register_picture_maker(kScrollUp, [] { return triangle(true); });
    register_picture_maker(kScrollUpLabel, [] { return triangle(true); });
    register_picture_maker(kScrollDown, [] { return triangle(false); });
    register_picture_maker(kScrollDownLabel, [] { return triangle(false); });
    register_picture_maker(kBrushCursor, brush_cursor);
    register_picture_maker(kEraserCursor, eraser_cursor);
}
