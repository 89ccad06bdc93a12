/*
 * Draws the toolbar and menu icons in code on a 32 x 32 grid and hands them to Qt as icons.
 * frame_icon wraps a FrameIcon value in DrawnIconEngine. When Qt paints the icon or asks it for a
 * pixmap, the engine scales a painter to the requested size, sends it through draw to the routine
 * for that value, and stores the result in the process-wide QPixmapCache. Later requests for the
 * same icon, size and mode are served from the cache while the entry stays there.
 */
#include "app/toolbar_icons.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>

namespace {

using Painter = QPainter;

// Every stroke here takes its pen from this function, so line ends and corners are rounded at any
// scale.
QPen pen(const QColor& c, double w) {
    QPen p(c, w);
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

// A sheet with a folded top-right corner: the outline cuts across from (20,3) to (26,9), and the
// polyline draws the fold's two inner edges. It is the base of the New icon.
void page(Painter& p) {
    QPainterPath path;
    path.moveTo(7, 3);
    path.lineTo(20, 3);
    path.lineTo(26, 9);
    path.lineTo(26, 29);
    path.lineTo(7, 29);
    path.closeSubpath();
    p.setPen(pen(QColor(0x5a6e66), 1.5));
    p.setBrush(Qt::white);
    p.drawPath(path);
    p.drawPolyline(QPolygonF({QPointF(20, 3), QPointF(20, 9), QPointF(26, 9)}));
}

void draw_new(Painter& p) {
    page(p);
    p.setPen(pen(QColor(0x2e9d5b), 3));
    p.drawLine(QPointF(16.5, 13), QPointF(16.5, 24));
    p.drawLine(QPointF(11, 18.5), QPointF(22, 18.5));
}

// The back is drawn first, so the lighter front flap (a slanted quadrilateral from y 15 to 26)
// covers its lower part.
void draw_open(Painter& p) {
    p.setPen(pen(QColor(0xa8740f), 1.5));
    p.setBrush(QColor(0xf4c542));
    QPainterPath back;
    back.moveTo(3, 8);
    back.lineTo(11, 8);
    back.lineTo(14, 11);
    back.lineTo(27, 11);
    back.lineTo(27, 26);
    back.lineTo(3, 26);
    back.closeSubpath();
    p.drawPath(back);
    p.setBrush(QColor(0xffdc73));
    p.drawPolygon(QPolygonF({QPointF(6, 15), QPointF(30, 15), QPointF(27, 26), QPointF(3, 26)}));
}

// The body is a rounded blue square, with a white shutter at the top holding a slot line and a
// pale label area below it.
void draw_save(Painter& p) {
    p.setPen(pen(QColor(0x1f4e8c), 1.5));
    p.setBrush(QColor(0x3d7cc9));
    p.drawRoundedRect(QRectF(4, 4, 24, 24), 2.5, 2.5);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9, 4, 14, 9));
    p.setBrush(QColor(0xdfe8f3));
    p.drawRect(QRectF(8, 17, 16, 11));
    p.setPen(pen(QColor(0x1f4e8c), 2));
    p.drawLine(QPointF(19, 6), QPointF(19, 11));
}

void draw_undo(Painter& p) {
    p.setPen(pen(QColor(0x2d6fb7), 3.2));
    p.setBrush(Qt::NoBrush);
    QPainterPath arc;
    arc.moveTo(9, 13);
    arc.cubicTo(15, 6, 28, 8, 27, 18);
    arc.cubicTo(26.5, 24, 21, 27, 15, 27);
    p.drawPath(arc);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2d6fb7));
    p.drawPolygon(QPolygonF({QPointF(3, 8), QPointF(13, 5), QPointF(11, 17)}));
}

void draw_picture(Painter& p) {
    p.setPen(pen(QColor(0x5a6e66), 1.5));
    p.setBrush(QColor(0xe7f3fb));
    p.drawRoundedRect(QRectF(3, 6, 26, 21), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf2b705));
    p.drawEllipse(QPointF(22, 12), 3, 3);
    p.setBrush(QColor(0x48a868));
    p.drawPolygon(QPolygonF({QPointF(4.5, 25.5), QPointF(12, 14), QPointF(18, 21), QPointF(21, 18), QPointF(27.5, 25.5)}));
}

void draw_hand_board(Painter& p) {
    p.setPen(pen(QColor(0x9fb3aa), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(3, 3, 24, 24));
    // i takes the values 9, 15 and 21, so three lines each way split the 24-unit square into
    // 6-unit cells.
    for (int i = 9; i < 27; i += 6) {
        p.drawLine(QPointF(i, 3), QPointF(i, 27));
        p.drawLine(QPointF(3, i), QPointF(27, i));
    }
    // save and restore keep the translation and the 45-degree turn to the pencil alone, leaving
    // the grid unaffected.
    p.save();
    p.translate(19, 17);
    p.rotate(45);
    p.setPen(pen(QColor(0x7a4a12), 1.2));
    p.setBrush(QColor(0xf0a830));
    p.drawRect(QRectF(-2.5, -13, 5, 17));
    p.setBrush(QColor(0xf7dcb0));
    p.drawPolygon(QPolygonF({QPointF(-2.5, 4), QPointF(2.5, 4), QPointF(0, 10)}));
    p.restore();
}

// A circuit loop with a lamp (a circle with a cross) in the gap of the top rail. The bottom gap
// holds a cell's long thin plate at x 13 and its short thick plate at x 18.
void draw_diagram(Painter& p) {
    p.setPen(pen(QColor(0x333333), 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(4, 8), QPointF(12, 8));
    p.drawLine(QPointF(20, 8), QPointF(28, 8));
    p.drawLine(QPointF(4, 8), QPointF(4, 25));
    p.drawLine(QPointF(28, 8), QPointF(28, 25));
    p.drawLine(QPointF(4, 25), QPointF(13, 25));
    p.drawLine(QPointF(19, 25), QPointF(28, 25));
    p.drawLine(QPointF(13, 20), QPointF(13, 30));
    p.setPen(pen(QColor(0x333333), 3));
    p.drawLine(QPointF(18, 22), QPointF(18, 28));
    p.setPen(pen(QColor(0xc0392b), 1.8));
    p.setBrush(QColor(0xfff2b3));
    p.drawEllipse(QPointF(16, 8), 4.5, 4.5);
    p.drawLine(QPointF(12.8, 4.8), QPointF(19.2, 11.2));
    p.drawLine(QPointF(12.8, 11.2), QPointF(19.2, 4.8));
}

void draw_help(Painter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2e86c1));
    p.drawEllipse(QPointF(16, 16), 13, 13);
    // Drawn, not typed: a face loaded for one glyph cost more than all the other icons.
    QPainterPath hook;
    hook.moveTo(11.5, 12.5);
    hook.cubicTo(11.5, 6.5, 20.5, 6.5, 20.5, 11.5);
    hook.cubicTo(20.5, 15.5, 16, 15.5, 16, 19.5);
    p.setPen(pen(Qt::white, 3.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(hook);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(16, 24.5), 2, 2);
}

void draw_exit(Painter& p) {
    p.setPen(pen(QColor(0x7b5a3c), 1.5));
    p.setBrush(QColor(0xc89b6d));
    p.drawRect(QRectF(5, 3, 15, 26));
    p.setPen(pen(QColor(0xc0392b), 3));
    p.drawLine(QPointF(15, 16), QPointF(29, 16));
    p.drawLine(QPointF(24, 11), QPointF(29, 16));
    p.drawLine(QPointF(24, 21), QPointF(29, 16));
}

void draw_program(Painter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3f8f6b));
    p.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
    p.setPen(pen(Qt::white, 1.8));
    p.setBrush(QColor(0xffe27a));
    p.drawEllipse(QPointF(16, 13), 7, 7);
    p.drawLine(QPointF(13, 20), QPointF(13, 26));
    p.drawLine(QPointF(19, 20), QPointF(19, 26));
    p.drawLine(QPointF(12, 26), QPointF(20, 26));
    p.setPen(pen(QColor(0xc77d00), 1.4));
    p.drawPolyline(QPolygonF({QPointF(13, 15), QPointF(14.5, 11), QPointF(16, 15), QPointF(17.5, 11), QPointF(19, 15)}));
}

// Maps each enum value to its routine. A value outside the enum paints nothing, which leaves the
// image transparent.
void draw(Painter& p, FrameIcon which) {
    switch (which) {
        case FrameIcon::New: draw_new(p); break;
        case FrameIcon::Open: draw_open(p); break;
        case FrameIcon::Save: draw_save(p); break;
        case FrameIcon::Undo: draw_undo(p); break;
        case FrameIcon::Picture: draw_picture(p); break;
        case FrameIcon::HandBoard: draw_hand_board(p); break;
        case FrameIcon::Diagram: draw_diagram(p); break;
        case FrameIcon::Help: draw_help(p); break;
        case FrameIcon::Exit: draw_exit(p); break;
        case FrameIcon::Program: draw_program(p); break;
    }
}

// Each icon is a drawing on a 32 x 32 grid, painted at the size it is shown: sharp at every
// size, and only the sizes shown are painted (the tool bar's at start, the menus' when opened).
class DrawnIconEngine : public QIconEngine {
public:
    explicit DrawnIconEngine(FrameIcon which) : which_(which) {}

    // Asks for a pixmap in device pixels rather than logical ones, then fits it into the rect. For
    // example, a 16 x 16 rect on a ratio-2 screen gets a 32 x 32 drawing.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size() * painter->device()->devicePixelRatio(), mode, state));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        // The key is built from the icon, width, height and mode. The State argument is unnamed
        // and unused, so on and off share one cache entry.
        const QString key = QStringLiteral("el_frame_icon_%1_%2x%3_%4")
                                .arg(static_cast<int>(which_))
                                .arg(size.width())
                                .arg(size.height())
                                .arg(static_cast<int>(mode));
        QPixmap cached;
        if (QPixmapCache::find(key, &cached)) return cached;
        // Premultiplied ARGB with a transparent fill, so only the drawn shapes show over whatever
        // lies behind the icon.
        QImage picture(size, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        {
            Painter p(&picture);
            p.setRenderHint(QPainter::Antialiasing);
            // Maps the 32-unit grid onto the requested size. At 48 x 48 the factor is 1.5, so grid
            // point (16,16) lands on pixel (24,24).
            p.scale(size.width() / 32.0, size.height() / 32.0);
            draw(p, which_);
        }
        QPixmap drawn = QPixmap::fromImage(picture);
        // Disabled or selected, it looks as the style makes every other icon look then.
        if (mode != QIcon::Normal) {
            QStyleOption option;
            option.palette = QApplication::palette();
            drawn = QApplication::style()->generatedIconPixmap(mode, drawn, &option);
        }
        // The pixmap is stored after the mode effect is applied, so the cache holds the final
        // pixmap for that mode.
        QPixmapCache::insert(key, drawn);
        return drawn;
    }

    // The sizes offered to the window system for the program's icon.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {QSize(32, 32), QSize(64, 64)}; }
    // A copy needs only the icon value, because the engine holds no other state.
    QIconEngine* clone() const override { return new DrawnIconEngine(which_); }

private:
    FrameIcon which_;
};

}  // namespace

// QIcon takes ownership of the engine. Nothing is painted until the icon is first shown or asked
// for a pixmap.
QIcon frame_icon(FrameIcon which) { return QIcon(new DrawnIconEngine(which)); }
