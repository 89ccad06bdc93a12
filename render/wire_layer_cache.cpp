#include "render/wire_layer_cache.h"

#include <QByteArray>
#include <QHash>
#include <algorithm>

#include "render/drawing_primitives.h"

namespace {

struct Kept {
    QImage picture;
    QPoint origin;
    int used = 0;  // the redraw that last used it
};

struct Cache {
    QHash<QByteArray, Kept> wires;
    int redraw = 0;
};

Cache& cache() {
    static Cache c;
    return c;
}

static_assert(sizeof(Point) == 2 * sizeof(int), "a wire's key is its points' bytes");

QByteArray key_of(const std::vector<Point>& points, int pen_width, int colour) {
    QByteArray key;
    key.reserve(static_cast<qsizetype>(8 + points.size() * sizeof(Point)));
    key.append(reinterpret_cast<const char*>(&pen_width), sizeof pen_width);
    key.append(reinterpret_cast<const char*>(&colour), sizeof colour);
    key.append(reinterpret_cast<const char*>(points.data()), static_cast<qsizetype>(points.size() * sizeof(Point)));
    return key;
}

Kept draw_kept(const std::vector<Point>& points, int pen_width, int colour) {
    int left = points[0].x, right = left, top = points[0].y, bottom = top;
    for (const Point& p : points) {
        left = std::min(left, p.x), right = std::max(right, p.x);
        top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    }
    const int pad = pen_width + 2;
    Kept k;
    k.origin = QPoint(left - pad, top - pad);
    ImageCanvas canvas(right - left + 2 * pad + 1, bottom - top + 2 * pad + 1);
    canvas.clear_to_transparent();
    std::vector<Point> shifted = points;
    for (Point& p : shifted) p = Point{p.x - k.origin.x(), p.y - k.origin.y()};
    draw_wire_polyline(canvas, shifted, pen_width, colour);
    k.picture = canvas.current_picture();
    return k;
}

}  // namespace

void begin_wire_layer_redraw() {
    Cache& c = cache();
    for (auto it = c.wires.begin(); it != c.wires.end();)
        it = it->used < c.redraw ? c.wires.erase(it) : std::next(it);
    ++c.redraw;
}

void draw_wire_from_cache(Canvas& canvas, const std::vector<Point>& points, int pen_width, int colour) {
    // Thin wires are hard-edged single-pixel lines: cheap, and their end pixel rule stays the canvas's.
    if (points.size() < 2 || pen_width <= 1) {
        draw_wire_polyline(canvas, points, pen_width, colour);
        return;
    }
    Cache& c = cache();
    const QByteArray key = key_of(points, pen_width, colour);
    auto it = c.wires.find(key);
    if (it == c.wires.end()) it = c.wires.insert(key, draw_kept(points, pen_width, colour));
    it->used = c.redraw;
    canvas.picture(it->origin.x(), it->origin.y(), it->picture);
}
