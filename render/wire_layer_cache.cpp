#include "render/wire_layer_cache.h"

#include <QByteArray>
#include <QHash>
#include <algorithm>

#include "render/drawing_primitives.h"

namespace {

struct Kept {
    QImage picture;
    QRect whole;  // the wire's box with room for the pen
    QRect shown;  // the part of it the picture holds, in canvas pixels
    int used = 0;  // the redraw that last used it
};

struct Cache {
    QHash<QByteArray, Kept> wires;
    std::int64_t pixels = 0;
    int redraw = 0;
};

Cache& cache() {
    static Cache c;
    return c;
}

std::int64_t pixels_of(const QRect& box) { return static_cast<std::int64_t>(box.width()) * box.height(); }

static_assert(sizeof(Point) == 2 * sizeof(int), "a wire's key is its points' bytes");

QByteArray key_of(const std::vector<Point>& points, int pen_width, int colour) {
    QByteArray key;
    key.reserve(static_cast<qsizetype>(8 + points.size() * sizeof(Point)));
    key.append(reinterpret_cast<const char*>(&pen_width), sizeof pen_width);
    key.append(reinterpret_cast<const char*>(&colour), sizeof colour);
    key.append(reinterpret_cast<const char*>(points.data()), static_cast<qsizetype>(points.size() * sizeof(Point)));
    return key;
}

QRect whole_box(const std::vector<Point>& points, int pen_width) {
    int left = points[0].x, right = left, top = points[0].y, bottom = top;
    for (const Point& p : points) {
        left = std::min(left, p.x), right = std::max(right, p.x);
        top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    }
    const int pad = pen_width + 2;
    return QRect(QPoint(left - pad, top - pad), QPoint(right + pad, bottom + pad));
}

// The wire stroked into a clear picture of the part `shown` of its box, by whole pixels from
// where the canvas would stroke it: what the picture holds is what the canvas would show there.
Kept draw_kept(const std::vector<Point>& points, int pen_width, int colour, const QRect& whole, const QRect& shown) {
    ImageCanvas canvas(shown.width(), shown.height());
    canvas.clear_to_transparent();
    std::vector<Point> shifted = points;
    for (Point& p : shifted) p = Point{p.x - shown.x(), p.y - shown.y()};
    draw_wire_polyline(canvas, shifted, pen_width, colour);
    return Kept{canvas.current_picture(), whole, shown};
}

}  // namespace

void begin_wire_layer_redraw() {
    Cache& c = cache();
    for (auto it = c.wires.begin(); it != c.wires.end();) {
        if (it->used < c.redraw) {
            c.pixels -= pixels_of(it->shown);
            it = c.wires.erase(it);
        } else {
            ++it;
        }
    }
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
    const QRect whole = it != c.wires.end() ? it->whole : whole_box(points, pen_width);
    const QRect shown = visible_part(canvas, whole);
    if (shown.isEmpty()) return;
    // Drawn for another canvas size: the picture may miss what this canvas shows.
    if (it != c.wires.end() && it->shown != shown) {
        c.pixels -= pixels_of(it->shown);
        c.wires.erase(it);
        it = c.wires.end();
    }
    if (it == c.wires.end()) {
        if (c.pixels + pixels_of(shown) > kKeptWirePixels) {
            draw_wire_polyline(canvas, points, pen_width, colour);
            return;
        }
        it = c.wires.insert(key, draw_kept(points, pen_width, colour, whole, shown));
        c.pixels += pixels_of(shown);
    }
    it->used = c.redraw;
    canvas.picture(it->shown.x(), it->shown.y(), it->picture);
}
