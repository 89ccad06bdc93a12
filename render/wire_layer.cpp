#include "render/wire_layer.h"

#include <QHashFunctions>
#include <unordered_set>

#include "platform/canvas.h"
#include "render/drawing_primitives.h"

namespace {

static_assert(sizeof(Point) == 2 * sizeof(int), "a wire's points are hashed as bytes");

// A wire's points and colour, wherever they are kept; found by the whole of both, the hash only
// chooses where to look.
struct StrokeKey {
    const std::vector<Point>* points;
    int colour;
};

struct KeyHash {
    size_t operator()(const StrokeKey& k) const {
        return qHashBits(k.points->data(), k.points->size() * sizeof(Point), static_cast<size_t>(k.colour));
    }
};

struct KeyEqual {
    bool operator()(const StrokeKey& a, const StrokeKey& b) const {
        return a.colour == b.colour && *a.points == *b.points;
    }
};

using StrokeSet = std::unordered_set<StrokeKey, KeyHash, KeyEqual>;

template <class Strokes>
StrokeSet set_of(const Strokes& strokes) {
    StrokeSet set;
    set.reserve(strokes.size());
    for (const auto& s : strokes) set.insert({&s.points, s.colour});
    return set;
}

}  // namespace

void WireLayer::draw(Canvas& canvas, const std::vector<Wire>& wires, int pen_width, bool drag_under_way) {
    const QSize size(canvas.width(), canvas.height());
    // During a drag the wires it moves are those the picture does not hold; a tick or a solve
    // between two moves keeps them apart, so the picture is not made again at every move.
    const StrokeSet held = drag_under_way ? set_of(held_) : StrokeSet{};
    std::vector<const Wire*> standing, moving;
    for (const Wire& w : wires) {
        if (w.points.size() < 2) continue;
        const bool stands = !drag_under_way || held.contains({&w.points, w.colour});
        (stands ? standing : moving).push_back(&w);
    }
    if (!holds(size, pen_width, standing)) make_picture(size, pen_width, standing);
    if (!picture_.isNull()) canvas.picture(0, 0, picture_);
    for (const Wire* w : moving) draw_wire_polyline(canvas, w->points, pen_width, w->colour);
    drew_over_ = !moving.empty();
}

bool WireLayer::holds(QSize size, int pen_width, const std::vector<const Wire*>& standing) const {
    if (size != size_ || pen_width != pen_width_ || standing.size() != held_.size()) return false;
    for (size_t i = 0; i < standing.size(); ++i)
        if (standing[i]->colour != held_[i].colour || standing[i]->points != held_[i].points) return false;
    return true;
}

void WireLayer::make_picture(QSize size, int pen_width, const std::vector<const Wire*>& standing) {
    // The old picture goes first: never two at a time.
    picture_ = QImage();
    held_.clear();
    size_ = size;
    pen_width_ = pen_width;
    if (standing.empty()) return;
    ImageCanvas layer(size.width(), size.height());
    layer.clear_to_transparent();
    held_.reserve(standing.size());
    for (const Wire* w : standing) {
        draw_wire_polyline(layer, w->points, pen_width, w->colour);
        held_.push_back({w->points, w->colour});
    }
    picture_ = layer.image();
}

WireLayer& experiment_wire_layer() {
    static WireLayer layer;
    return layer;
}
