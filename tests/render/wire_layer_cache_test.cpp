// Wires drawn from their kept pictures look as wires stroked afresh, and a changed wire is
// drawn anew rather than from the old picture. A kept picture holds only what the canvas shows,
// and all of them together stay within their bound, whatever the wires read from a file.
#include <gtest/gtest.h>

#include <QRect>
#include <cstdio>
#include <algorithm>

#include "render/drawing_primitives.h"
#include "render/wire_layer_cache.h"
#include "tests/common/picture_difference.h"
#include "test_app.h"

namespace {

// The pictures a recording canvas was given, by where they went.
std::vector<QRect> recorded_pictures(const RecordingCanvas& canvas) {
    std::vector<QRect> boxes;
    for (const std::string& call : canvas.calls) {
        int x = 0, y = 0, w = 0, h = 0;
        if (std::sscanf(call.c_str(), "picture %d,%d %dx%d", &x, &y, &w, &h) == 4) boxes.emplace_back(x, y, w, h);
    }
    return boxes;
}

constexpr int kFar = 1000000;  // the farthest coordinate a file may hold

}  // namespace

TEST(WireLayerCache, KeptWiresMatchFreshOnesAndFollowChanges) {
    ensure_app();
    std::vector<Point> bend = {{10, 10}, {60, 14}, {90, 40}, {92, 80}};
    const std::vector<Point> zigzag = {{20, 90}, {40, 60}, {60, 95}, {80, 60}};
    for (int width : {1, 3, 6}) {
        SCOPED_TRACE(width);
        for (int round = 0; round < 3; ++round) {  // the first draws the pictures, the others copy them
            if (round == 2) bend[1] = Point{50, 30};  // the wire was dragged
            ImageCanvas fresh(120, 110), kept(120, 110);
            fresh.clear(0xFFFFFF);
            kept.clear(0xFFFFFF);
            begin_wire_layer_redraw();
            for (const std::vector<Point>* wire : {static_cast<const std::vector<Point>*>(&bend), &zigzag}) {
                draw_wire_polyline(fresh, *wire, width, 0x0000FF);
                draw_wire_from_cache(kept, *wire, width, 0x0000FF);
            }
            EXPECT_LE(largest_difference(fresh.image(), kept.image()), 2) << "round " << round;
        }
    }
}

TEST(WireLayerCache, KeepsOnlyThePartOfAWireTheCanvasShows) {
    ensure_app();
    struct Case {
        const char* name;
        std::vector<Point> points;
        int pictures;  // 0: nothing of it is on the canvas
    };
    const Case cases[] = {
        {"bends through (20000, 20000)", {{10, 10}, {20000, 20000}, {10, 100}}, 1},
        {"runs through the corners of the coordinates", {{-kFar, -kFar}, {kFar, kFar}, {kFar, -kFar}, {-kFar, kFar}}, 1},
        {"leaves the canvas on the left", {{-300, 40}, {60, 50}}, 1},
        {"lies wholly beyond the canvas", {{2000, 2000}, {kFar, 2500}}, 0},
        {"lies on the canvas", {{10, 10}, {300, 200}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingCanvas canvas(800, 600);
        begin_wire_layer_redraw();
        draw_wire_from_cache(canvas, c.points, 3, 0x0000FF);
        const std::vector<QRect> pictures = recorded_pictures(canvas);
        EXPECT_EQ(static_cast<int>(pictures.size()), c.pictures);
        for (const QRect& box : pictures) EXPECT_TRUE(QRect(0, 0, 800, 600).contains(box)) << box.x() << "," << box.y()
                                                                                          << " " << box.width() << "x"
                                                                                          << box.height();
    }
}

TEST(WireLayerCache, ACutPictureShowsWhatTheWholeOneShowsAndGrowsWithTheCanvas) {
    ensure_app();
    // The same wire on a canvas that cuts it at the left and on one that holds it whole (moved
    // 3000 pixels right); then the cut wire again on the large canvas, which must not be drawn
    // from the small canvas's picture.
    const std::vector<Point> cut = {{-2600, 70}, {-1400, 90}, {40, 20}, {110, 100}};
    std::vector<Point> whole = cut;
    for (Point& p : whole) p.x += 3000;
    for (int width : {2, 3, 6}) {
        SCOPED_TRACE(width);
        ImageCanvas small(120, 110), large(3120, 110);
        small.clear(0xFFFFFF);
        large.clear(0xFFFFFF);
        begin_wire_layer_redraw();
        draw_wire_from_cache(small, cut, width, 0x0000FF);
        draw_wire_from_cache(large, whole, width, 0x0000FF);
        // Drawn 3000 pixels apart, a pixel's smoothing may round one level apart.
        EXPECT_LE(largest_difference(small.image(), large.image().copy(3000, 0, 120, 110)), 1);
        ImageCanvas shifted(3120, 110);
        shifted.clear(0xFFFFFF);
        draw_wire_from_cache(shifted, cut, width, 0x0000FF);
        EXPECT_TRUE(shifted.image().copy(0, 0, 120, 110) == small.image());
    }
}

TEST(WireLayerCache, AllKeptPicturesStayWithinTheirBound) {
    ensure_app();
    // Wires that each cross the whole canvas: together their pictures would be half again the bound.
    constexpr int kWidth = 1400, kHeight = 900;
    const int wires = static_cast<int>(kKeptWirePixels * 3 / 2 / (int64_t{kWidth} * kHeight)) + 1;
    auto wire = [](int k, int shift) { return std::vector<Point>{{0, k + shift}, {kWidth - 1, kHeight - 1 - k}}; };
    // Drawn, then from the kept pictures, then every wire changed: the pictures of the old ones are
    // dropped at the redraw after, and the new ones kept from then on.
    const struct {
        int shift;
        bool kept;
    } rounds[] = {{0, true}, {0, true}, {500, false}, {500, true}};
    for (const auto& round : rounds) {
        SCOPED_TRACE(round.shift);
        RecordingCanvas canvas(kWidth, kHeight);
        begin_wire_layer_redraw();
        for (int k = 0; k < wires; ++k) draw_wire_from_cache(canvas, wire(k, round.shift), 3, 0x0000FF);
        int64_t pixels = 0;
        for (const QRect& box : recorded_pictures(canvas)) pixels += int64_t{box.width()} * box.height();
        EXPECT_LE(pixels, kKeptWirePixels);
        if (round.kept) EXPECT_GT(pixels, kKeptWirePixels / 2);
        // Every wire is drawn, from its picture or stroked on the canvas.
        const auto drawn = std::count_if(canvas.calls.begin(), canvas.calls.end(), [](const std::string& call) {
            return call.rfind("picture ", 0) == 0 || call.rfind("polyline ", 0) == 0;
        });
        EXPECT_EQ(drawn, wires);
    }
}
