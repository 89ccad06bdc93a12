#pragma once
// What lies far beyond a picture costs no more than the part of it the picture can show. Qt's
// rasteriser walks a wide stroke along its whole length, on the picture or not (a diagonal a
// million pixels long takes seconds), and lays a line of text out whole, a few hundred bytes a
// character; a drawing read from a file may hold either. Strokes are cut to the part their pen
// can reach the picture from, texts to the start that can reach it: the picture stays what the
// whole stroke or text gives (but for the smoothing of a pixel, where a stroke is cut).
#include <QPolygonF>
#include <QRectF>
#include <QStringView>

#include "platform/draw_records.h"

class QFontMetrics;
class QPainter;
class QPainterPath;

// The box around a picture of that size within which a stroke of that pen is drawn as it is: half
// the pen, a mitre of up to the pen and a pixel of smoothing beyond the picture, and a margin that
// keeps where a stroke is cut far from what the picture shows.
QRectF stroke_reach(int picture_width, int picture_height, double pen_width);
bool within_reach(const QRectF& box, Point p);
// The part of the segment from a to b within the box (Liang and Barsky): false when none is.
// An end that lies inside stays exactly where it is.
bool clip_segment(const QRectF& box, QPointF& a, QPointF& b);
// Strokes the polyline's parts within the box, each run of joined segments on its own: stroked as
// one path, thousands of long parts crossing each other cost Qt's rasteriser minutes.
void stroke_runs_within(QPainter& p, const QRectF& box, const QPolygonF& points);
// Strokes the path with the painter's pen, cut to its parts within the reach of the painter's
// picture; curves are cut into parts of the same curve.
void stroke_within_reach(QPainter& p, const QPainterPath& path);

// Calls `each` with every line of the text ("\r\n" between lines) until it returns false.
template <class Each>
void for_each_text_line(QStringView text, Each each) {
    for (qsizetype start = 0;;) {
        const qsizetype end = text.indexOf(u"\r\n", start);
        if (!each(text.sliced(start, (end < 0 ? text.size() : end) - start)) || end < 0) return;
        start = end + 2;
    }
}
// The line's advance, measured a piece at a time.
double text_line_advance(const QFontMetrics& fm, QStringView line);
// The start of the line that is drawn: its characters whose pen position lies within `reach`
// pixels of the line's start, and no more than kMaxDrawnLineChars (characters without width do
// not move the pen).
inline constexpr qsizetype kMaxDrawnLineChars = 65536;
QStringView reachable_start(const QFontMetrics& fm, QStringView line, double reach);
