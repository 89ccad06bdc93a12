/*
 * Draws each symbol picture once from its SymbolRow. The row's figure is drawn upright, with leads
 * left and right and a top lead for three-terminal parts, then turned by the row's quarter turns
 * and mirrored about the picture centre. A letter and polarity marks are then added without that
 * transform. symbol_pictures and hand_box_picture build their image lists on first call in
 * function-local statics and keep them for later calls. Box entries with a symbol code reuse that
 * symbol picture, scaled into a 21 × 21 icon beside a caption. Lookups outside their ranges return
 * a null image or "".
 */
#include "handboard/symbol_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <array>
#include <vector>

#include "handboard/symbol_table.h"
#include "model/names/one_based.h"
#include "platform/canvas.h"
#include "platform/fonts.h"

namespace {

// The rotation in draw_symbol pivots on kMid, half this edge, so a figure turned by quarter turns
// stays inside the square.
constexpr int kSize = 58;
constexpr double kMid = 29.0;  // a 2-px pen centred here covers rows (or columns) 28 and 29

// A lead runs along the middle row between two x positions; top_lead runs down the middle column
// from the top edge.
void lead(QPainter& p, double from, double to) { p.drawLine(QPointF(from, kMid), QPointF(to, kMid)); }
void top_lead(QPainter& p, double to) { p.drawLine(QPointF(kMid, 0), QPointF(kMid, to)); }
// save and restore keep the caller's 2-px pen and empty brush while the dot is filled.
void dot(QPainter& p, double x, double y) {
    p.save();
    p.setBrush(Qt::black);
    p.setPen(QPen(Qt::black, 1));
    p.drawEllipse(QPointF(x, y), 2.2, 2.2);
    p.restore();
}

// Both side lines start at the tip, 7 px long and 25° either side of the direction toward from;
// the closed filled triangle points at tip.
void arrow_head(QPainter& p, QPointF tip, QPointF from) {
    const QLineF shaft(tip, from);
    QLineF a = shaft, b = shaft;
    a.setLength(7);
    b.setLength(7);
    a.setAngle(shaft.angle() + 25);
    b.setAngle(shaft.angle() - 25);
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(a.p2());
    head.lineTo(b.p2());
    head.closeSubpath();
    p.save();
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::black);
    p.drawPath(head);
    p.restore();
}

// The pivot sits at (29, 13) under the top lead; blade 0 hangs straight down to y 25, a negative
// blade reaches toward the left contact at x 17, a positive one toward the right at 41.
void draw_throw(QPainter& p, int blade) {
    lead(p, 0, 13);
    lead(p, 45, 58);
    top_lead(p, 11);
    dot(p, 15, kMid);
    dot(p, 43, kMid);
    dot(p, kMid, 13);
    const QPointF pivot(kMid, 13);
    if (blade == 0) p.drawLine(pivot, QPointF(kMid, 25));
    else p.drawLine(pivot, QPointF(blade < 0 ? 17 : 41, 27));
}

// Each end lead is drawn only when its flag is set; the wiper comes down the middle column with an
// arrow whose tip touches the body's top edge at y 23.
void draw_rheostat(QPainter& p, bool left_end, bool right_end) {
    if (left_end) lead(p, 0, 12);
    if (right_end) lead(p, 46, 58);
    p.drawRect(QRectF(12, 23, 34, 12));
    top_lead(p, 13);
    p.drawLine(QPointF(kMid, 13), QPointF(kMid, 18));
    arrow_head(p, QPointF(kMid, 23), QPointF(kMid, 12));
}

void draw_figure(QPainter& p, Figure f) {
    // Circle draws no letter itself; draw_symbol adds the letter for the codes that have one.
    switch (f) {
        case Figure::Cell:
            lead(p, 0, 25);
            lead(p, 34, 58);
            p.drawLine(QPointF(25, 12), QPointF(25, 46));
            p.save();
            // A 5-px flat-capped stroke makes the short thick plate beside the thin long one at x
            // 25.
            p.setPen(QPen(Qt::black, 5, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(QPointF(33.5, 20), QPointF(33.5, 38));
            p.restore();
            break;
        case Figure::SwitchOpen:
        case Figure::SwitchClosed:
            lead(p, 0, 14);
            lead(p, 44, 58);
            dot(p, 16, kMid);
            dot(p, 42, kMid);
            p.drawLine(QPointF(16, kMid), f == Figure::SwitchOpen ? QPointF(40, 15) : QPointF(42, kMid));
            break;
        case Figure::ThrowNeutral: draw_throw(p, 0); break;
        case Figure::ThrowLeft: draw_throw(p, -1); break;
        case Figure::ThrowRight: draw_throw(p, 1); break;
        case Figure::Lamp: {
            lead(p, 0, 15);
            lead(p, 43, 58);
            p.drawEllipse(QPointF(kMid, kMid), 14, 14);
            // 14 × 0.7071 is the radius times cos 45°, so both diagonals end on the circle.
            const double d = 14 * 0.7071;
            p.drawLine(QPointF(kMid - d, kMid - d), QPointF(kMid + d, kMid + d));
            p.drawLine(QPointF(kMid - d, kMid + d), QPointF(kMid + d, kMid - d));
            break;
        }
        case Figure::Bell: {
            lead(p, 0, 14);
            lead(p, 44, 58);
            QPainterPath dome;
            dome.moveTo(14, kMid);
            // Starting at 180° and sweeping -180° traces the upper half of the circle; closing the
            // path adds the base along the middle row.
            dome.arcTo(QRectF(14, 14, 30, 30), 180, -180);
            dome.closeSubpath();
            p.drawPath(dome);
            p.drawLine(QPointF(kMid, kMid), QPointF(kMid, 22));
            break;
        }
        case Figure::Resistor:
            lead(p, 0, 14);
            lead(p, 44, 58);
            p.drawRect(QRectF(14, 23, 30, 12));
            break;
        case Figure::ResistanceBox:
            lead(p, 0, 14);
            lead(p, 44, 58);
            p.drawRect(QRectF(14, 23, 30, 12));
            p.drawLine(QPointF(17, 42), QPointF(38, 18));
            arrow_head(p, QPointF(41, 15), QPointF(17, 42));
            break;
        case Figure::Rheostat: draw_rheostat(p, true, true); break;
        case Figure::RheostatLeftOnly: draw_rheostat(p, true, false); break;
        case Figure::RheostatRightOnly: draw_rheostat(p, false, true); break;
        case Figure::Circle:
            lead(p, 0, 15);
            lead(p, 43, 58);
            p.drawEllipse(QPointF(kMid, kMid), 14, 14);
            break;
        case Figure::Diode: {
            lead(p, 0, 20);
            lead(p, 38, 58);
            QPainterPath tri;
            tri.moveTo(20, 18);
            tri.lineTo(20, 40);
            tri.lineTo(37, kMid);
            tri.closeSubpath();
            p.save();
            p.setBrush(Qt::black);
            p.drawPath(tri);
            p.restore();
            p.drawLine(QPointF(38, 18), QPointF(38, 40));
            break;
        }
    }
}

// The plus and minus marks, at the places the board paints over when polarity is hidden.
void draw_polarity(ImageCanvas& canvas, Polarity side) {
    // Each set draws a short dash near both terminal sides and one crossing stroke that turns the
    // dash on the "+" side into a plus; for Left the vertical stroke at x 9 crosses the left dash.
    struct Stroke { int x1, y1, x2, y2; };
    // Relative to the symbol's corner; the picture sits one pixel in.
    static const std::vector<Stroke> kLeft = {{7, 23, 12, 23}, {47, 23, 53, 23}, {9, 21, 9, 26}};
    static const std::vector<Stroke> kRight = {{7, 23, 12, 23}, {47, 23, 53, 23}, {50, 21, 50, 26}};
    static const std::vector<Stroke> kTop = {{36, 7, 36, 12}, {36, 48, 36, 53}, {34, 9, 39, 9}};
    static const std::vector<Stroke> kBottom = {{36, 7, 36, 12}, {36, 48, 36, 53}, {34, 50, 39, 50}};
    const std::vector<Stroke>* strokes = nullptr;
    switch (side) {
        case Polarity::Left: strokes = &kLeft; break;
        case Polarity::Right: strokes = &kRight; break;
        case Polarity::Top: strokes = &kTop; break;
        case Polarity::Bottom: strokes = &kBottom; break;
        // None returns before the pen is set, so nothing is drawn.
        case Polarity::None: return;
    }
    canvas.set_pen(1, 0);
    for (const Stroke& s : *strokes) canvas.line(s.x1 - 1, s.y1 - 1, s.x2 - 1, s.y2 - 1);
}

QImage draw_symbol(int code) {
    ImageCanvas canvas(kSize, kSize);
    canvas.clear(0xFFFFFF);
    // Codes here are 1-64, so the row exists.
    const SymbolRow& row = *symbol_row(code);
    {
        QPainter p(&canvas.image());
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        // Points are moved to the centre, mirrored left-right, turned clockwise by 90° per quarter
        // turn and moved back. Example: row 12 (two turns, mirrored) maps (x, y) to (x, -y), an
        // up-down flip that puts the throw's pivot lead at the bottom, as that row's terminals
        // say.
        QTransform t;
        t.translate(kMid, kMid);
        t.rotate(90.0 * row.quarter_turns);
        if (row.mirror) t.scale(-1, 1);
        t.translate(-kMid, -kMid);
        p.setTransform(t);
        draw_figure(p, row.figure);
        // The letter is drawn after the reset, so it stays upright whatever the turn.
        p.resetTransform();
        if (const char letter = own_letter_of(code)) {
            QFont f = qfont_from_font(Font{0, 1, 0, 0, 0, 13, "Arial"});
            p.setFont(f);
            p.setPen(Qt::black);
            p.drawText(QRectF(15, 15, 28, 28), Qt::AlignCenter, QString(QChar(letter)));
        }
    }
    draw_polarity(canvas, symbol_row(code)->polarity);
    return canvas.image().convertToFormat(QImage::Format_RGB32);
}

const std::vector<QImage>& symbol_pictures() {
    // Index 0 holds code 1; all 64 pictures are drawn on the first call.
    static const std::vector<QImage> pictures = [] {
        std::vector<QImage> out;
        for (int code = 1; code <= 64; ++code) out.push_back(draw_symbol(code));
        return out;
    }();
    return pictures;
}

// Types are what hand_box_type returns and captions are what the buttons show; the two differ for
// some entries, such as "双掷" and "单刀双掷".
constexpr std::array<const char*, kHandBoxTotal> kBoxTypes = {"电源", "开关", "双掷", "电灯", "电铃",
                                                             "电阻", "电阻箱", "变阻器", "电动机", "流计单",
                                                             "流表双", "压表双", "二极管", "注释", "箭头"};
constexpr std::array<const char*, kHandBoxTotal> kBoxCaptions = {"电源", "开关", "单刀双掷", "电灯", "电铃",
                                                                "电阻", "电阻箱", "变阻器", "电动机", "电流计",
                                                                "电流表", "电压表", "二极管", "注释", "箭头"};
// The symbol shown on each entry's button (0: drawn by hand below).
constexpr std::array<int, kHandBoxTotal> kBoxSymbols = {1, 5, 10, 21, 23, 25, 27, 29, 33, 35, 39, 43, 47, 0, 0};

// entry is 0-based here. Symbol pictures are scaled from 58 × 58 into the 21 × 21 icon, and the
// caption fills the right 48 px, centred vertically.
QImage draw_box_picture(size_t entry) {
    QImage image(71, 23, QImage::Format_RGB32);
    image.fill(QColor(0xF4, 0xF6, 0xFA));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF icon(1, 1, 21, 21);
    if (kBoxSymbols[entry] != 0) {
        p.drawImage(icon, hand_shape_picture(kBoxSymbols[entry]));
    } else if (entry == 13) {
        p.setFont(qfont_from_font(Font{0, 1, 1, 0, 0, 11, "Times New Roman"}));
        p.setPen(QColor(0x20, 0x40, 0xA0));
        p.drawText(icon, Qt::AlignCenter, QStringLiteral("A"));
    } else {
        p.setPen(QPen(QColor(0xC0, 0x20, 0x20), 2));
        p.drawLine(QPointF(4, 17), QPointF(16, 6));
        p.setBrush(QColor(0xC0, 0x20, 0x20));
        QPainterPath head;
        head.moveTo(19, 3);
        head.lineTo(11, 6);
        head.lineTo(16, 11);
        head.closeSubpath();
        p.drawPath(head);
    }
    p.setPen(QColor(0x10, 0x10, 0x10));
    p.setFont(qfont_from_font(Font{0, 0, 0, 0, 0, 9, "宋体"}));
    p.drawText(QRectF(23, 0, 48, 23), Qt::AlignVCenter | Qt::AlignLeft, QString::fromUtf8(kBoxCaptions[entry]));
    return image;
}

}  // namespace

const QImage& hand_shape_picture(int code) {
    static const QImage none;
    // A valid code builds all 64 pictures on first use, and the returned reference stays valid
    // afterwards.
    if (code < 1 || code > 64) return none;
    return at1(symbol_pictures(), code);
}

const QImage& hand_box_picture(int entry) {
    static const QImage none;
    // All box pictures are built on the first call, even when that call's entry is out of range.
    static const std::vector<QImage> pictures = [] {
        std::vector<QImage> out;
        for (size_t e = 0; e < kHandBoxTotal; ++e) out.push_back(draw_box_picture(e));
        return out;
    }();
    if (entry < 1 || entry > kHandBoxTotal) return none;
    return at1(pictures, entry);
}

const char* hand_box_type(int entry) {
    if (entry < 1 || entry > kHandBoxTotal) return "";
    return at1(kBoxTypes, entry);
}
