#pragma once
// Moving parts drawn over the instrument faces: needles, slotted zero screws, knobs; and the
// text the windows print on them.
#include <QFont>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>

// Point at radius r and angle deg (screen degrees, clockwise from 3 o'clock) around (cx, cy).
QPointF polar_point(double cx, double cy, double r, double deg);
inline QPointF polar_point(QPointF centre, double r, double deg) { return polar_point(centre.x(), centre.y(), r, deg); }
// Screen angle of (x, y) seen from (cx, cy), in [0, 360).
double screen_angle(double cx, double cy, double x, double y);
// Difference b - a of two angles brought into (-180, 180].
double angle_difference(double a, double b);

// A black knife-edge needle from the pivot, visible only inside `visible`.
void paint_needle(QPainter& p, QPointF pivot, double length, double angle, const QRectF& visible);
// A slotted brass-and-steel screw head; `hover` 1 or 2 lights the left or right half and shows
// which way a click there turns it.
void paint_zero_screw(QPainter& p, QPointF centre, double radius, double slot_angle, int hover);
// Which half of a screw a point is on: 0 outside, 1 left half, 2 right half.
int screw_half(QPointF centre, double radius, double x, double y);

// A face font at a pixel size, in the installed family standing for `family`.
QFont instrument_font(int px, bool bold, const char* family = "DejaVu Sans");
// Text centred on a point, in the painter's font and pen.
void centred_text(QPainter& p, QPointF centre, const QString& text);
