#pragma once
// Small drawing helpers shared by the apparatus pictures: colours, binding posts, bases,
// screws and labels, so that every picture has the same friendly look.
#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

namespace kit {

inline const QColor kWood(232, 196, 138);
inline const QColor kWoodDark(190, 145, 85);
inline const QColor kBrass(218, 172, 62);
inline const QColor kBrassDark(150, 110, 30);
inline const QColor kSteel(200, 205, 212);
inline const QColor kSteelDark(120, 126, 135);
inline const QColor kRed(214, 52, 44);
inline const QColor kBlack(48, 48, 52);
inline const QColor kBlue(40, 100, 210);
inline const QColor kCopper(200, 110, 50);
inline const QColor kInk(40, 40, 48);
inline const QColor kCream(252, 249, 238);
// The resistance bench's ruler and the pointers on its clips' jaw edges.
inline const QColor kBenchRulerInk(100, 70, 30);
inline const QColor kBenchPointer(20, 60, 170);

// A binding post seen from above, centred on a terminal anchor: brass nut and a coloured cap.
void post(QPainter& p, QPointF centre, const QColor& cap, double radius = 8.0);
// A small terminal clip (a post with a slot), as on battery holders.
void clip_post(QPainter& p, QPointF centre, const QColor& cap);
// A wooden or plastic base board with rounded corners, a light top and a darker edge.
void board(QPainter& p, const QRectF& r, const QColor& top = kWood, const QColor& edge = kWoodDark, double radius = 6);
void screw(QPainter& p, QPointF centre, double radius = 3.0);
// Text centred in a box, with the given pixel size; where the painter's scale leaves it too small
// to read, a faint band of its colour where its letters would be.
void centred_text(QPainter& p, const QRectF& box, const QString& text, int pixel_size, const QColor& colour,
                  bool bold = false);
// Plus or minus sign drawn with lines (crisper than a font at small sizes).
void sign(QPainter& p, QPointF centre, bool plus, const QColor& colour, double size = 3.5);
// A linear gradient brush from top to bottom of a rectangle.
QBrush vgrad(const QRectF& r, const QColor& top, const QColor& bottom);
QBrush hgrad(const QRectF& r, const QColor& left, const QColor& right);
// A copper wire that bridges two points (the mark of a short circuit).
void short_wire(QPainter& p, QPointF a, QPointF b);

}  // namespace kit
