#include "panel/panel_pictures.h"

#include <QPainter>
#include <QPainterPath>

#include "platform/pictures.h"

namespace {

QImage registered_or(const char* name, QImage (*draw)()) {
    const QImage& img = builtin_picture(QString::fromUtf8(name));
    return img.isNull() ? draw() : img;
}

QImage draw_tick() {
    QImage img(12, 12, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 150, 0), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(2, 6), QPointF(5, 9.5), QPointF(10, 2.5)}));
    return img;
}

QImage draw_question() {
    QImage img(12, 12, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(200, 0, 0), 1.6, Qt::SolidLine, Qt::RoundCap));
    QPainterPath path;
    path.moveTo(3.5, 4);
    path.cubicTo(3.5, 0.5, 9, 0.5, 8.5, 4);
    path.cubicTo(8.2, 6, 6, 6, 6, 8);
    p.drawPath(path);
    p.setBrush(QColor(200, 0, 0));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(6, 10.4), 1, 1);
    return img;
}

// Greys on the left, then the hues; the upper half bright, the lower half darker.
QImage draw_strip(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    const int greys = w / 8;
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) {
            QColor c;
            if (x < greys) {
                const int v = 255 * x / std::max(1, greys - 1);
                c = QColor(v, v, v);
            } else {
                const int hue = 359 * (x - greys) / std::max(1, w - greys - 1);
                const int value = y < h / 2 ? 255 : 150;
                c = QColor::fromHsv(hue, 255, value);
            }
            img.setPixel(x, y, c.rgb());
        }
    }
    return img;
}

QImage draw_small_strip() { return draw_strip(130, 24); }
QImage draw_large_strip() { return draw_strip(195, 36); }

QImage draw_triangle(bool up) {
    QImage img(23, 24, QImage::Format_RGB32);
    img.fill(QColor(120, 150, 120));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    if (up) p.drawPolygon(QPolygonF({QPointF(11.5, 6), QPointF(18, 17), QPointF(5, 17)}));
    else p.drawPolygon(QPolygonF({QPointF(5, 7), QPointF(18, 7), QPointF(11.5, 18)}));
    return img;
}

QImage draw_up() { return draw_triangle(true); }
QImage draw_down() { return draw_triangle(false); }

}  // namespace

QImage tick_picture() { return registered_or("tick", draw_tick); }
QImage question_picture() { return registered_or("question", draw_question); }
QImage colour_strip_picture(int large) {
    return large ? registered_or("colour_strip_large", draw_large_strip) : registered_or("colour_strip_small", draw_small_strip);
}
QImage scroll_triangle_picture(bool pointing_up) {
    return pointing_up ? registered_or("scroll_up", draw_up) : registered_or("scroll_down", draw_down);
}
