// What lies far beyond a canvas costs no more than what it shows: wide strokes are cut to the
// part their pen can reach, and long texts to the part that can reach the picture. The picture
// must stay what the whole stroke or text gives.
#include <QPainter>
#include <QPainterPath>
#include <climits>
#include <gtest/gtest.h>

#include "platform/canvas.h"
#include "platform/canvas_reach.h"
#include "tests/common/picture_difference.h"

namespace {

QRect bounds_of(const std::vector<Point>& points) {
    QRect box;
    for (const Point& p : points) box |= QRect(p.x, p.y, 1, 1);
    return box;
}

}  // namespace

TEST(CanvasReach, AStrokeFarBeyondTheCanvasShowsWhatItsWholeShows) {
    // Each drawn on a small canvas, where the canvas cuts it, and moved onto a canvas that holds it
    // whole: the small canvas shows what that canvas shows in its place.
    struct Case {
        const char* name;
        std::vector<Point> points;
    };
    const Case cases[] = {
        {"a line across from far left to far right", {{-2500, 10}, {2600, 60}}},
        {"out on the right and back", {{10, 10}, {2600, 30}, {60, 50}}},
        {"out on the left, down and back", {{10, 40}, {-2500, 45}, {-2500, 10}, {100, 5}}},
        {"a last turn wholly beyond", {{10, 10}, {50, 50}, {3000, 45}, {3000, 5}}},
        {"out and back across itself", {{5, 70}, {2700, 10}, {2700, 70}, {5, 10}}},
    };
    for (const Case& c : cases)
        for (int pen : {2, 3, 7})
            for (bool polyline : {true, false}) {
                if (!polyline && c.points.size() != 2) continue;
                SCOPED_TRACE(std::string(c.name) + ", pen " + std::to_string(pen) + (polyline ? ", polyline" : ", line"));
                const QRect whole = bounds_of(c.points) | QRect(0, 0, 120, 80);
                std::vector<Point> moved = c.points;
                for (Point& p : moved) p = Point{p.x - whole.x(), p.y - whole.y()};
                ImageCanvas small(120, 80), large(whole.width(), whole.height());
                for (auto [canvas, points] : {std::pair{&small, &c.points}, std::pair{&large, static_cast<const std::vector<Point>*>(&moved)}}) {
                    canvas->clear(0xFFFFFF);
                    canvas->set_pen(pen, 0x0000FF);
                    if (polyline) canvas->polyline(*points);
                    else canvas->line((*points)[0].x, (*points)[0].y, (*points)[1].x, (*points)[1].y);
                }
                // Drawn thousands of pixels apart, a pixel's smoothing may round a level or two apart.
                EXPECT_LE(largest_difference(small.image(), large.image().copy(-whole.x(), -whole.y(), 120, 80)), 2);
            }
}

TEST(CanvasReach, ACurveStrokedFarBeyondThePainterShowsWhatItsWholeShows) {
    QPainterPath path(QPointF(20, 30));
    path.cubicTo(QPointF(20, 60), QPointF(1500, 2200), QPointF(2900, 40));
    for (double pen : {1.0, 2.6, 4.0}) {
        SCOPED_TRACE(pen);
        ImageCanvas small(120, 80), large(3000, 2300);
        for (ImageCanvas* canvas : {&small, &large}) {
            canvas->clear(0xFFFFFF);
            QPainter p(&canvas->image());
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setPen(QPen(Qt::red, pen, Qt::SolidLine, Qt::RoundCap));
            stroke_within_reach(p, path);
        }
        // Qt strokes a curve along offset curves it fits piece by piece, so a part of the curve is
        // stroked a fraction of a pixel from where the whole one is: the same line, smoothed apart.
        EXPECT_LE(largest_difference(small.image(), large.image().copy(0, 0, 120, 80)), 64);
        EXPECT_GT(largest_difference(small.image(), ImageCanvas(120, 80).image()), 200) << "the curve is drawn";
    }
}

TEST(CanvasReach, ALongTextShowsWhatItsStartShows) {
    // A text longer than any canvas shows against the start of it that reaches past the canvas.
    struct Case {
        const char* name;
        int size, angle, x, y;
        std::string text, start;
    };
    const std::string ws(100000, 'W');
    std::string many_lines, first_lines;
    for (int k = 0; k < 100000; ++k) many_lines += "线\r\n";
    for (int k = 0; k < 30; ++k) first_lines += "线\r\n";
    const Case cases[] = {
        {"one long line", 9, 0, 10, 5, ws, ws.substr(0, 40)},
        {"one long line, turned upwards", 9, 900, 5, 195, ws, ws.substr(0, 40)},
        {"one long line, turned half way", 12, 450, 5, 100, ws, ws.substr(0, 60)},
        {"large letters", 1000, 0, -600, -300, ws, ws.substr(0, 3)},
        {"many lines", 9, 0, 10, 5, many_lines, first_lines},
        {"many lines, turned", 9, -900, 190, 10, many_lines, first_lines},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ImageCanvas whole(200, 200), start(200, 200);
        for (auto [canvas, text] : {std::pair{&whole, &c.text}, std::pair{&start, &c.start}}) {
            canvas->clear(0xFFFFFF);
            Font font;
            font.size = c.size;
            font.angle = c.angle;
            canvas->set_font(font);
            canvas->text(c.x, c.y, *text);
        }
        EXPECT_TRUE(whole.image() == start.image());
    }
}

TEST(CanvasReach, TextHeightStopsAtTheLargestInt) {
    ImageCanvas canvas(10, 10);
    Font font;
    font.size = 1000;
    canvas.set_font(font);
    const int one = canvas.text_height("a");
    EXPECT_GT(one, 1000);
    EXPECT_EQ(canvas.text_height("a\r\nb\r\n"), 3 * one);
    std::string tall;
    for (int k = 0; k < 2000000; ++k) tall += "\r\n";  // two thousand million pixels and more
    EXPECT_EQ(canvas.text_height(tall), INT_MAX);
}

TEST(CanvasReach, ACanvasIsHeldToTheLargestPicture) {
    // Sizes asked for, and what the canvas takes; nothing is allocated until it is drawn on.
    const struct {
        int width, height, held_width, held_height;
    } cases[] = {
        {1400, 900, 1400, 900},
        {0, -5, 1, 1},
        {1000000, 2, kMaxCanvasSide, 2},
        {3, 2000000000, 3, kMaxCanvasSide},
        {40000, 40000, kMaxCanvasSide, static_cast<int>(kMaxCanvasPixels / kMaxCanvasSide)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        ImageCanvas made(c.width, c.height), resized(10, 10);
        resized.resize(c.width, c.height);
        for (const ImageCanvas* canvas : {&made, &resized}) {
            EXPECT_EQ(canvas->width(), c.held_width);
            EXPECT_EQ(canvas->height(), c.held_height);
        }
    }
    ImageCanvas wide(1000000, 3);
    wide.clear(0xFFFFFF);
    EXPECT_EQ(wide.image().size(), QSize(kMaxCanvasSide, 3));
}
