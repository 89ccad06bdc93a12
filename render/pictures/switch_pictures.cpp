// Knife switches on a wooden base: the single switch (open or closed) and the
// double-throw switch (blade raised or closed, towards the left or the right).
#include <cmath>

#include "model/apparatus_geometry.h"
#include "render/pictures/apparatus_pictures.h"
#include "render/pictures/picture_kit.h"

namespace {

using namespace kit;

// A copper blade from its hinge to its tip; the red insulated handle stands up from the
// blade's free end, across the blade, as on a school knife switch.
void blade(QPainter& p, QPointF hinge, QPointF tip) {
    QPointF d = tip - hinge;
    double len = std::hypot(d.x(), d.y());
    QPointF u = d / len, n(-u.y(), u.x());
    if (n.y() > 0) n = -n;
    QPolygonF metal;
    metal << hinge + n * 3 << tip + n * 3 << tip - n * 3 << hinge - n * 3;
    p.setPen(QPen(kCopper.darker(150), 1));
    p.setBrush(hgrad(metal.boundingRect(), kCopper.lighter(140), kCopper));
    p.drawPolygon(metal);
    QPointF foot = tip - u * 4, top = foot + n * 20;
    p.setPen(QPen(kRed.darker(170), 9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(foot, top);
    p.setPen(QPen(kRed, 7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(foot, top);
    p.setPen(QPen(kRed.lighter(160), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(foot + n * 3 - u * 1.5, top - u * 1.5);
}

// The spring clip that takes the blade, and the hinge bracket.
void clip(QPainter& p, QPointF c) {
    p.setPen(QPen(kBrassDark, 1));
    p.setBrush(vgrad(QRectF(c.x() - 7, c.y() - 9, 14, 18), kBrass.lighter(130), kBrassDark));
    p.drawRoundedRect(QRectF(c.x() - 7, c.y() - 9, 14, 18), 2, 2);
    p.setPen(QPen(kBrassDark.darker(130), 1.5));
    p.drawLine(QPointF(c.x(), c.y() - 8), QPointF(c.x(), c.y() + 8));
}

void hinge_bracket(QPainter& p, QPointF c) {
    p.setPen(QPen(kBrassDark, 1));
    p.setBrush(vgrad(QRectF(c.x() - 6, c.y() - 8, 12, 16), kBrass.lighter(130), kBrassDark));
    p.drawRoundedRect(QRectF(c.x() - 6, c.y() - 8, 12, 16), 2, 2);
    screw(p, c, 2.6);
}

void brass_strip(QPainter& p, QPointF a, QPointF b) {
    p.setPen(QPen(kBrassDark, 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
    p.setPen(QPen(kBrass.lighter(120), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
}

}  // namespace

void paint_switch(QPainter& p, const Component& c) {
    board(p, QRectF(0, 38, 153, 41));
    const QPointF left(23, 62), right(129, 62), clip_at(52, 58), hinge(106, 58);
    brass_strip(p, left, clip_at);
    brass_strip(p, hinge, right);
    clip(p, clip_at);
    bool closed = c.state != 0;
    if (!closed) hinge_bracket(p, hinge);
    blade(p, hinge, closed ? clip_at + QPointF(-2, 0) : QPointF(70, 10));
    if (closed) hinge_bracket(p, hinge);
    for (const TerminalPlace& t : terminal_places(c)) post(p, QPointF(t.anchor.x, t.anchor.y), kBlack);
}

void paint_double_throw(QPainter& p, const Component& c) {
    board(p, QRectF(0, 38, 206, 41));
    const QPointF left(23, 62), middle(94, 67), right(182, 62);
    const QPointF left_clip(52, 56), right_clip(154, 56), hinge(103, 56);
    brass_strip(p, left, left_clip);
    brass_strip(p, right_clip, right);
    brass_strip(p, middle, hinge);
    clip(p, left_clip);
    clip(p, right_clip);
    // 1 closed to the left, 3 closed to the right; 0 and 2 raised, leaning left or right.
    QPointF tip = c.state == 1   ? left_clip + QPointF(-2, 0)
                  : c.state == 3 ? right_clip + QPointF(2, 0)
                  : c.state == 2 ? QPointF(126, 8)
                                 : QPointF(80, 8);
    bool closed = c.state == 1 || c.state == 3;
    if (!closed) hinge_bracket(p, hinge);
    blade(p, hinge, tip);
    if (closed) hinge_bracket(p, hinge);
    for (const TerminalPlace& t : terminal_places(c)) post(p, QPointF(t.anchor.x, t.anchor.y), kBlack);
}
