// The wire layer: with no drag under way its picture is the one a fresh layer draws, whatever
// changed before; while a drag moves a few wires the picture of the others is kept, not made at
// every move; thin wires look as the canvas strokes them; and what it keeps is one picture of the
// canvas at most, however many wires there are and however far they run.
#include <gtest/gtest.h>

#include <QRect>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <set>

#include "render/drawing_primitives.h"
#include "render/wire_layer.h"
#include "tests/common/picture_difference.h"
#include "test_app.h"

namespace {

constexpr int kFar = 1000000;  // the farthest coordinate a file may hold

Wire wire(std::vector<Point> points, int colour = 0x0000FF) {
    Wire w;
    w.points = std::move(points);
    w.colour = colour;
    return w;
}

// What the layer draws from: the wires, the pen and the canvas.
struct Scene {
    std::vector<Wire> wires;
    int pen_width = 3;
    int width = 160, height = 120;
};

// Crossing wires, two of them of one colour, one bent past the canvas and one through the corners
// of the coordinates.
Scene crossing_wires() {
    Scene s;
    s.wires = {wire({{10, 10}, {60, 14}, {90, 40}, {92, 110}}, 0x0000FF),
               wire({{5, 60}, {150, 70}}, 0x00A000),
               wire({{20, 100}, {40, 30}, {60, 105}, {80, 25}, {100, 100}}, 0xFF0000),
               wire({{130, 10}, {20000, 20000}, {120, 115}}, 0x0000FF),
               wire({{-kFar, -kFar}, {kFar, kFar}, {kFar, -kFar}, {-kFar, kFar}}, 0x808000)};
    return s;
}

// The layer's drawing on a white canvas, as a redraw of the area lays it on its background.
QImage draw(WireLayer& layer, const Scene& s, bool drag_under_way = false) {
    ImageCanvas canvas(s.width, s.height);
    canvas.clear(0xFFFFFF);
    layer.draw(canvas, s.wires, s.pen_width, drag_under_way);
    return canvas.image();
}

QImage fresh_picture(const Scene& s) {
    WireLayer fresh;
    return draw(fresh, s);
}

// Records which pictures it is given, to tell a kept picture from one made again.
class PictureKeys : public RecordingCanvas {
public:
    using RecordingCanvas::RecordingCanvas;
    void picture(int x, int y, const QImage& image, int transparent) override {
        keys.push_back(image.cacheKey());
        RecordingCanvas::picture(x, y, image, transparent);
    }
    long strokes() const {
        return std::count_if(calls.begin(), calls.end(), [](const std::string& c) { return c.rfind("polyline", 0) == 0; });
    }
    std::vector<qint64> keys;
};

}  // namespace

TEST(WireLayer, AStillPictureIsTheFreshOneAfterEveryChange) {
    ensure_app();
    // Each change made during a drag, and the wires it leaves drawn over the others until the drag ends.
    const struct {
        const char* name;
        std::function<void(Scene&)> change;
        std::set<size_t> moving;
    } changes[] = {
        {"a point moved", [](Scene& s) { s.wires[0].points[1] = {50, 30}; }, {0}},
        {"a wire recoloured", [](Scene& s) { s.wires[1].colour = 0xFF00FF; }, {1}},
        {"a wider pen", [](Scene& s) { s.pen_width = 6; }, {}},
        {"a thin pen", [](Scene& s) { s.pen_width = 1; }, {}},
        {"a larger canvas", [](Scene& s) { s.width = 400, s.height = 130; }, {}},
        {"a smaller canvas", [](Scene& s) { s.width = 90, s.height = 70; }, {}},
        {"a wire added at the end", [](Scene& s) { s.wires.push_back(wire({{0, 0}, {159, 119}}, 0)); }, {5}},
        {"a wire added first", [](Scene& s) { s.wires.insert(s.wires.begin(), wire({{0, 119}, {159, 0}}, 0)); }, {0}},
        {"a wire removed", [](Scene& s) { s.wires.erase(s.wires.begin() + 1); }, {}},
        {"two wires swapped", [](Scene& s) { std::swap(s.wires[0], s.wires[2]); }, {}},
        {"two wires of one colour swapped", [](Scene& s) { std::swap(s.wires[0], s.wires[3]); }, {}},
        {"a wire cut to one point", [](Scene& s) { s.wires[2].points.resize(1); }, {}},
        {"every wire moved", [](Scene& s) {
             for (Wire& w : s.wires)
                 for (Point& p : w.points) p.x += 7;
         }, {0, 1, 2, 3, 4}},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.name);
        Scene scene = crossing_wires();
        WireLayer layer;
        draw(layer, scene);
        draw(layer, scene);  // standing: from the kept picture
        c.change(scene);
        // Meanwhile: the standing wires as a fresh picture of them, the moving ones stroked over it.
        Scene standing = scene;
        standing.wires.clear();
        for (size_t i = 0; i < scene.wires.size(); ++i)
            if (!c.moving.contains(i)) standing.wires.push_back(scene.wires[i]);
        ImageCanvas meanwhile(scene.width, scene.height);
        meanwhile.image() = fresh_picture(standing);
        for (size_t i : c.moving) draw_wire_polyline(meanwhile, scene.wires[i].points, scene.pen_width, scene.wires[i].colour);
        EXPECT_TRUE(draw(layer, scene, true) == meanwhile.image());
        EXPECT_TRUE(draw(layer, scene, true) == meanwhile.image()) << "a tick before the drag ends";
        EXPECT_EQ(layer.drew_over(), !c.moving.empty());
        EXPECT_TRUE(draw(layer, scene) == fresh_picture(scene)) << "the drag is over";
        EXPECT_FALSE(layer.drew_over());
        // The same change with no drag under way: at once as a fresh picture.
        Scene again = crossing_wires();
        WireLayer still;
        draw(still, again);
        c.change(again);
        EXPECT_TRUE(draw(still, again) == fresh_picture(again));
    }
}

TEST(WireLayer, ADragKeepsThePictureOfTheOtherWires) {
    ensure_app();
    Scene scene = crossing_wires();
    scene.width = 800, scene.height = 600;
    const Scene before = scene;
    WireLayer layer;
    const auto frame = [&](bool drag_under_way) {
        PictureKeys canvas(scene.width, scene.height);
        layer.draw(canvas, scene.wires, scene.pen_width, drag_under_way);
        return canvas;
    };
    const qint64 all_standing = frame(false).keys.at(0);
    std::set<qint64> during;
    for (int step = 1; step <= 6; ++step) {
        SCOPED_TRACE(step);
        // Wires 0 and 2 follow the dragged part; the others stand.
        for (int i : {0, 2}) {
            scene.wires[i].points = before.wires[i].points;
            for (Point& p : scene.wires[i].points) p = {p.x + 3 * step, p.y + step};
        }
        for (int redraw = 0; redraw < 2; ++redraw) {  // the move, then a solve or an animation tick
            const PictureKeys canvas = frame(true);
            ASSERT_EQ(canvas.keys.size(), 1u);
            during.insert(canvas.keys[0]);
            EXPECT_EQ(canvas.strokes(), 2) << "only the dragged wires are stroked";
        }
    }
    EXPECT_EQ(during.size(), 1u) << "the picture of the standing wires is made once, as the drag starts";
    EXPECT_FALSE(during.contains(all_standing));
    EXPECT_TRUE(layer.drew_over());
    const PictureKeys still = frame(false);
    EXPECT_EQ(still.strokes(), 0);
    EXPECT_TRUE(draw(layer, scene) == fresh_picture(scene));
}

TEST(WireLayer, WiresLookAsTheCanvasStrokesThem) {
    ensure_app();
    Scene scene = crossing_wires();
    scene.wires.push_back(wire({{70, 70}, {70, 70}}));   // a dot when wide, nothing when thin
    scene.wires.push_back(wire({{30, 5}, {31, 5}}, 0));  // one pixel long: its end pixel is left out
    for (int width : {0, 1, 2, 3, 6}) {
        SCOPED_TRACE(width);
        scene.pen_width = width;
        ImageCanvas direct(scene.width, scene.height);
        direct.clear(0xFFFFFF);
        for (const Wire& w : scene.wires) draw_wire_polyline(direct, w.points, width, w.colour);
        const QImage layered = fresh_picture(scene);
        // Thin wires are hard-edged: the same pixels exactly. Smoothed edges laid down as a
        // picture may round a level apart where wires cross.
        if (width <= 1) EXPECT_TRUE(layered == direct.image());
        else EXPECT_LE(largest_difference(layered, direct.image()), 2);
    }
}

TEST(WireLayer, ACutWireShowsWhatTheWholeOneShows) {
    ensure_app();
    // The same wire on a canvas that cuts it at the left and on one that holds it whole (moved
    // 3000 pixels right).
    const std::vector<Point> cut = {{-2600, 70}, {-1400, 90}, {40, 20}, {110, 100}};
    std::vector<Point> whole = cut;
    for (Point& p : whole) p.x += 3000;
    for (int width : {2, 3, 6}) {
        SCOPED_TRACE(width);
        const QImage small = fresh_picture({{wire(cut)}, width, 120, 110});
        const QImage large = fresh_picture({{wire(whole)}, width, 3120, 110});
        // Drawn 3000 pixels apart, a pixel's smoothing may round one level apart.
        EXPECT_LE(largest_difference(small, large.copy(3000, 0, 120, 110)), 1);
    }
}

TEST(WireLayer, KeepsOnePictureOfTheCanvasAtMost) {
    ensure_app();
    constexpr int kWidth = 1400, kHeight = 900;
    constexpr std::int64_t kOnePicture = std::int64_t{kWidth} * kHeight * 4;
    // Two hundred wires across the whole canvas, and wires running a million pixels off it.
    Scene scene;
    scene.width = kWidth, scene.height = kHeight;
    for (int k = 0; k < 200; ++k) scene.wires.push_back(wire({{0, k}, {kWidth - 1, kHeight - 1 - k}, {0, kHeight - 1}}));
    scene.wires.push_back(wire({{-kFar, -kFar}, {kFar, kFar}, {kFar, -kFar}, {-kFar, kFar}}));
    scene.wires.push_back(wire({{10, 10}, {20000, 20000}, {10, 100}}));
    scene.wires.push_back(wire({{2000, 2000}, {kFar, 2500}}));  // wholly beyond the canvas
    // The last two rounds' changes are a drag's: those wires are drawn over the picture.
    const struct {
        const char* name;
        std::function<void(Scene&)> change;
        bool drawn_over;
    } rounds[] = {
        {"drawn", [](Scene&) {}, false},
        {"standing", [](Scene&) {}, false},
        {"a few moving", [](Scene& s) { s.wires[3].points[0].x += 5, s.wires[200].points[1].y -= 5; }, true},
        {"all moving", [](Scene& s) {
             for (Wire& w : s.wires) w.points[0].y += 9;
         }, true},
    };
    WireLayer layer;
    for (const auto& round : rounds) {
        SCOPED_TRACE(round.name);
        round.change(scene);
        PictureKeys canvas(kWidth, kHeight);
        layer.draw(canvas, scene.wires, scene.pen_width, round.drawn_over);
        EXPECT_LE(layer.kept_bytes(), kOnePicture);
        for (const std::string& call : canvas.calls) {
            int x = 0, y = 0, w = 0, h = 0;
            if (std::sscanf(call.c_str(), "picture %d,%d %dx%d", &x, &y, &w, &h) == 4)
                EXPECT_EQ(QRect(x, y, w, h), QRect(0, 0, kWidth, kHeight));
        }
        EXPECT_EQ(canvas.strokes() > 0, round.drawn_over);
    }
    EXPECT_EQ(layer.kept_bytes(), 0) << "with every wire moving, nothing is kept";
    PictureKeys canvas(kWidth, kHeight);
    layer.draw(canvas, scene.wires, scene.pen_width, false);
    EXPECT_EQ(layer.kept_bytes(), kOnePicture);
    EXPECT_EQ(canvas.strokes(), 0);
}
