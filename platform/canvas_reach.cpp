#include "platform/canvas_reach.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace {
// How far beyond a picture a stroke of that pen is drawn as it is (stroke_reach).
double reach_beyond(double pen_width) { return pen_width + 2 + 1024; }
}  // namespace

QRectF stroke_reach(int picture_width, int picture_height, double pen_width) {
    const double reach = reach_beyond(pen_width);
    return QRectF(-reach, -reach, picture_width + 2 * reach, picture_height + 2 * reach);
}

bool within_reach(const QRectF& box, Point p) {
    return box.left() <= p.x && p.x <= box.right() && box.top() <= p.y && p.y <= box.bottom();
}

bool clip_segment(const QRectF& box, QPointF& a, QPointF& b) {
    const QPointF d = b - a;
    double enter = 0, leave = 1;
    // The segment stays on the inner side of one edge where p·t ≤ q.
    const auto within = [&](double p, double q) {
        if (p == 0) return q >= 0;
        const double t = q / p;
        if (p < 0) enter = std::max(enter, t);
        else leave = std::min(leave, t);
        return enter <= leave;
    };
    if (!within(-d.x(), a.x() - box.left()) || !within(d.x(), box.right() - a.x()) ||
        !within(-d.y(), a.y() - box.top()) || !within(d.y(), box.bottom() - a.y()))
        return false;
    const QPointF start = a;
    if (leave < 1) b = start + d * leave;
    if (enter > 0) a = start + d * enter;
    return true;
}

void stroke_runs_within(QPainter& p, const QRectF& box, const QPolygonF& points) {
    QPolygonF run;
    for (qsizetype i = 1; i < points.size(); ++i) {
        QPointF a = points[i - 1], b = points[i];
        const bool seen = clip_segment(box, a, b);
        if (!run.isEmpty() && (!seen || a != points[i - 1])) {
            p.drawPolyline(run);
            run.clear();
        }
        if (!seen) continue;
        if (run.isEmpty()) run << a;
        run << b;
        if (b != points[i]) {
            p.drawPolyline(run);
            run.clear();
        }
    }
    if (!run.isEmpty()) p.drawPolyline(run);
}

namespace {

struct Cubic {
    QPointF a, b, c, d;
};

// The cubic from t to its end, and the part before t (de Casteljau).
Cubic split_cubic(const Cubic& k, double t, Cubic* before = nullptr) {
    const QPointF ab = k.a + (k.b - k.a) * t, bc = k.b + (k.c - k.b) * t, cd = k.c + (k.d - k.c) * t;
    const QPointF abc = ab + (bc - ab) * t, bcd = bc + (cd - bc) * t, at = abc + (bcd - abc) * t;
    if (before) *before = Cubic{k.a, ab, abc, at};
    return Cubic{at, bcd, cd, k.d};
}

bool box_holds(const QRectF& box, double left, double top, double right, double bottom) {
    return box.left() <= left && right <= box.right() && box.top() <= top && bottom <= box.bottom();
}

// The spans of t in which the cubic may come within the box, found by halving it: a piece whose
// control points lie inside is kept, one whose hull misses the box is dropped.
void spans_within(const QRectF& box, const Cubic& k, double t0, double t1, int depth,
                  std::vector<std::pair<double, double>>& spans) {
    const double left = std::min({k.a.x(), k.b.x(), k.c.x(), k.d.x()});
    const double right = std::max({k.a.x(), k.b.x(), k.c.x(), k.d.x()});
    const double top = std::min({k.a.y(), k.b.y(), k.c.y(), k.d.y()});
    const double bottom = std::max({k.a.y(), k.b.y(), k.c.y(), k.d.y()});
    if (right < box.left() || left > box.right() || bottom < box.top() || top > box.bottom()) return;
    if (depth == 0 || box_holds(box, left, top, right, bottom)) {
        if (!spans.empty() && spans.back().second == t0) spans.back().second = t1;
        else spans.emplace_back(t0, t1);
        return;
    }
    Cubic first;
    const Cubic second = split_cubic(k, 0.5, &first);
    const double middle = (t0 + t1) / 2;
    spans_within(box, first, t0, middle, depth - 1, spans);
    spans_within(box, second, middle, t1, depth - 1, spans);
}

// The path's lines and cubics cut to their parts within the box, each part the same line or curve.
QPainterPath path_within(const QRectF& box, const QPainterPath& path) {
    QPainterPath out;
    QPointF at;
    bool joined = false;  // the last part kept ends at `at`, where the next element starts
    const auto add_part = [&](const QPointF& from, bool from_start) {
        if (!joined || !from_start) out.moveTo(from);
    };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isCurveTo() && i + 2 < path.elementCount()) {
            const Cubic whole{at, path.elementAt(i), path.elementAt(i + 1), path.elementAt(i + 2)};
            std::vector<std::pair<double, double>> spans;
            spans_within(box, whole, 0, 1, 24, spans);
            if (spans.empty()) joined = false;
            for (const auto& [from, to] : spans) {
                Cubic head = whole;
                if (to < 1) split_cubic(whole, to, &head);
                const Cubic part = split_cubic(head, from / to);
                add_part(part.a, from == 0);
                out.cubicTo(part.b, part.c, part.d);
                joined = to == 1;
            }
            i += 2;
            at = whole.d;
            continue;
        }
        QPointF a = at, b = e;
        if (e.isLineTo() && clip_segment(box, a, b)) {
            add_part(a, a == at);
            out.lineTo(b);
            joined = b == QPointF(e);
        } else {
            joined = false;
        }
        at = e;
    }
    return out;
}

}  // namespace

void stroke_within_reach(QPainter& p, const QPainterPath& path) {
    const QPaintDevice* device = p.device();
    const QRectF seen = p.worldTransform().inverted().mapRect(QRectF(0, 0, device->width(), device->height()));
    const double reach = reach_beyond(p.pen().widthF());
    const QRectF box = seen.adjusted(-reach, -reach, reach, reach);
    const QRectF used = path.controlPointRect();
    p.drawPath(box_holds(box, used.left(), used.top(), used.right(), used.bottom()) ? path : path_within(box, path));
}

namespace {

constexpr qsizetype kTextPiece = 1024;

// Measures the line a piece at a time (never between the halves of a surrogate pair) until its
// advance passes `enough`: where it stopped, and the advance up to there.
std::pair<qsizetype, double> measure_until(const QFontMetrics& fm, QStringView line, double enough) {
    qsizetype end = 0;
    double advance = 0;
    while (end < line.size() && advance <= enough) {
        qsizetype next = std::min(line.size(), end + kTextPiece);
        if (next < line.size() && line[next].isLowSurrogate()) ++next;
        advance += fm.horizontalAdvance(line.sliced(end, next - end).toString());
        end = next;
    }
    return {end, advance};
}

}  // namespace

double text_line_advance(const QFontMetrics& fm, QStringView line) {
    return measure_until(fm, line, std::numeric_limits<double>::max()).second;
}

QStringView reachable_start(const QFontMetrics& fm, QStringView line, double reach) {
    line = line.first(std::min(line.size(), kMaxDrawnLineChars));
    if (static_cast<double>(line.size()) * std::max(1, fm.maxWidth()) <= reach) return line;
    return line.first(measure_until(fm, line, reach).first);
}
