// Wires drawn from their kept pictures look as wires stroked afresh, and a changed wire is
// drawn anew rather than from the old picture.
#include <gtest/gtest.h>

#include <cstdlib>

#include "render/drawing_primitives.h"
#include "render/wire_layer_cache.h"
#include "test_app.h"

namespace {

int largest_difference(const QImage& a, const QImage& b) {
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q))});
        }
    return worst;
}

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
