#include "app/box_pictures.h"

#include <QPainter>
#include <QPolygonF>

#include "app/frame_look.h"
#include "platform/pictures.h"

namespace {
QImage draw_triangle(bool up) {
    QImage img(23, 24, QImage::Format_RGB32);
    img.fill(QColor::fromRgb(kBoxGreen));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    const QPolygonF tri = up ? QPolygonF({QPointF(11.5, 6), QPointF(18, 17), QPointF(5, 17)})
                             : QPolygonF({QPointF(5, 7), QPointF(18, 7), QPointF(11.5, 18)});
    p.drawPolygon(tri);
    return img;
}
}  // namespace

QImage box_scroll_picture(bool scrolled_down) {
    const QImage& registered = builtin_picture(scrolled_down ? QStringLiteral("实物上下标签上")
                                                             : QStringLiteral("实物上下标签下"));
    return registered.isNull() ? draw_triangle(scrolled_down) : registered;
}

void register_box_scroll_pictures() {
    if (builtin_picture(QStringLiteral("实物上下标签上")).isNull())
        register_picture(QStringLiteral("实物上下标签上"), draw_triangle(true));
    if (builtin_picture(QStringLiteral("实物上下标签下")).isNull())
        register_picture(QStringLiteral("实物上下标签下"), draw_triangle(false));
}
