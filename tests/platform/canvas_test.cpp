/*
 * Pixel tests for the drawing canvas. Each test draws on a small white ImageCanvas, usually built
 * by blank(), and reads the result through touched() and is_set(), which count any pixel that is
 * not pure white as drawn. The cases pin down conventions callers rely on: thin lines and
 * polylines leave out their last pixel, boxes leave out their right and bottom edges, colours are
 * 0x00BBGGRR ints, and text is placed by its top-left corner and measured line by line. Later
 * tests check that copied and resized canvases share no pixels, that a canvas cleared to one
 * colour reports that colour until drawn on, and that paint_over changes only pixels inside its
 * area and records one picture call.
 */
#include <QPainter>
#include <QRect>
#include <climits>
#include <functional>
#include <gtest/gtest.h>

#include "platform/canvas.h"

namespace {

// The canvas takes 0x00BBGGRR ints, but QImage::pixel returns 0xAARRGGBB, so kRed reads back as
// 0xFF0000 once the alpha byte is masked off.
constexpr int kWhite = 0xFFFFFF;
constexpr int kRed = 0x0000FF;  // 0x00BBGGRR

// The smallest box holding every pixel that is no longer white.
QRect touched(const QImage& img) {
    // A default QRect is null, and uniting a null rect with another yields the other, so an
    // all-white image gives a null box that tests check with isNull or compare with QRect().
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) box |= QRect(x, y, 1, 1);
    return box;
}

// Alpha is masked off so that only the colour decides whether a pixel counts as drawn.
bool is_set(const ImageCanvas& c, int x, int y) { return (c.image().pixel(x, y) & 0xFFFFFF) != 0xFFFFFF; }

// 40x40 holds every shape drawn below; outline cases keep fill at -1 and filled cases pass a
// colour.
ImageCanvas blank(int pen_width, int fill = -1) {
    ImageCanvas c(40, 40);
    c.clear(kWhite);
    c.set_pen(pen_width, kRed);
    c.set_fill(fill);
    return c;
}

}  // namespace

// Each line is drawn in both directions, which shows that the left-out pixel is the end point
// rather than the rightmost or lowest one; pen widths 0 and 1 must both draw thin.
TEST(CanvasPixels, ThinLineLeavesOutItsEndPixel) {
    struct Case { int x1, y1, x2, y2; } cases[] = {
        {2, 5, 8, 5}, {8, 5, 2, 5}, {5, 2, 5, 9}, {5, 9, 5, 2}, {2, 2, 7, 7}, {7, 7, 2, 2}, {3, 20, 13, 23}, {13, 23, 3, 20}};
    for (int width : {0, 1})
        for (const Case& k : cases) {
            ImageCanvas c = blank(width);
            c.line(k.x1, k.y1, k.x2, k.y2);
            const std::string what = std::to_string(k.x1) + "," + std::to_string(k.y1) + " -> " +
                                     std::to_string(k.x2) + "," + std::to_string(k.y2) + " width " + std::to_string(width);
            EXPECT_TRUE(is_set(c, k.x1, k.y1)) << what;
            EXPECT_FALSE(is_set(c, k.x2, k.y2)) << what;
            // One pixel per step along the longer axis, all of the pen colour.
            const int steps = std::max(std::abs(k.x2 - k.x1), std::abs(k.y2 - k.y1));
            int count = 0;
            for (int y = 0; y < 40; ++y)
                for (int x = 0; x < 40; ++x)
                    if (is_set(c, x, y)) {
                        ++count;
                        // A thin line is not smoothed, so every touched pixel is exactly the pen
                        // colour.
                        EXPECT_EQ(c.image().pixel(x, y) & 0xFFFFFF, 0xFF0000u) << what;
                    }
            EXPECT_EQ(count, steps) << what;
        }
}

// A thin zero-length line draws nothing, while pen 5 leaves a dot two pixels either side of 10,10,
// from 8 to 12.
TEST(CanvasPixels, LineToItsOwnStartIsEmptyWhenThinAndADotWhenWide) {
    ImageCanvas thin = blank(1);
    thin.line(10, 10, 10, 10);
    EXPECT_TRUE(touched(thin.image()).isNull());

    ImageCanvas wide = blank(5);
    wide.line(10, 10, 10, 10);
    EXPECT_EQ(touched(wide.image()), QRect(QPoint(8, 8), QPoint(12, 12)));
}

TEST(CanvasPixels, WideLineIsCentredAndKeepsBothEnds) {
    ImageCanvas c = blank(3);
    c.line(5, 10, 25, 10);
    const QRect box = touched(c.image());
    // A 3-pixel pen centred on row 10 covers rows 9 to 11, each solid pen colour at the middle
    // column.
    EXPECT_EQ(box.top(), 9);
    EXPECT_EQ(box.bottom(), 11);
    for (int y = 9; y <= 11; ++y) EXPECT_EQ(c.image().pixel(15, y) & 0xFFFFFF, 0xFF0000u) << y;
    // Round ends reach one half pen width beyond each end point.
    EXPECT_EQ(box.left(), 4);
    EXPECT_EQ(box.right(), 26);
}

// Shapes take left, top, right, bottom, and the touched box spans right minus left by bottom minus
// top: rectangle 3,4,13,9 touches 10x5 pixels from 3,4. The outline, pen 0 and filled variants
// must all give the same box.
TEST(CanvasPixels, BoxesLeaveOutTheirRightAndBottomEdges) {
    using Draw = std::function<void(Canvas&)>;
    struct Case { const char* what; int pen; int fill; Draw draw; QRect expected; } cases[] = {
        {"ellipse", 1, -1, [](Canvas& c) { c.ellipse(10, 10, 20, 16); }, QRect(10, 10, 10, 6)},
        {"ellipse, pen 0", 0, -1, [](Canvas& c) { c.ellipse(10, 10, 20, 16); }, QRect(10, 10, 10, 6)},
        {"filled ellipse", 1, 0, [](Canvas& c) { c.ellipse(10, 10, 20, 16); }, QRect(10, 10, 10, 6)},
        {"junction dot", 1, 0, [](Canvas& c) { c.ellipse(17, 17, 23, 23); }, QRect(17, 17, 6, 6)},
        {"rounded rectangle", 1, -1, [](Canvas& c) { c.rounded_rect(5, 6, 30, 20, 8, 8); }, QRect(5, 6, 25, 14)},
        {"filled rounded rectangle", 1, 0xFF0000, [](Canvas& c) { c.rounded_rect(5, 6, 30, 20, 8, 8); }, QRect(5, 6, 25, 14)},
        {"rectangle", 1, -1, [](Canvas& c) { c.rectangle(3, 4, 13, 9); }, QRect(3, 4, 10, 5)},
        {"filled rectangle", 1, 0, [](Canvas& c) { c.rectangle(3, 4, 13, 9); }, QRect(3, 4, 10, 5)},
        // An odd box, so that the half ends on a row of pixels rather than between two.
        {"upper half arc", 1, -1, [](Canvas& c) { c.arc(10, 10, 31, 31, 0, 180); }, QRect(10, 10, 21, 11)},
    };
    for (const auto& k : cases) {
        ImageCanvas c = blank(k.pen, k.fill);
        k.draw(c);
        EXPECT_EQ(touched(c.image()), k.expected) << k.what;
    }
}

// The corner at 10,2 ends the first segment and starts the second, so it is drawn; only the final
// point 10,8 is left out, giving a box from 2,2 to 10,7.
TEST(CanvasPixels, ThinPolylineLeavesOutOnlyItsLastPixel) {
    ImageCanvas c = blank(1);
    c.polyline({{2, 2}, {10, 2}, {10, 8}});
    for (int x = 2; x <= 10; ++x) EXPECT_TRUE(is_set(c, x, 2)) << x;
    for (int y = 2; y < 8; ++y) EXPECT_TRUE(is_set(c, 10, y)) << y;
    EXPECT_FALSE(is_set(c, 10, 8));
    EXPECT_EQ(touched(c.image()), QRect(QPoint(2, 2), QPoint(10, 7)));
}

// The key colour is matched exactly: the first pixel is skipped, leaving the green underneath,
// while 255,0,254 is drawn.
TEST(CanvasPixels, PictureLeavesOutItsTransparentColour) {
    QImage pic(3, 1, QImage::Format_RGB32);
    pic.setPixel(0, 0, qRgb(255, 0, 255));
    pic.setPixel(1, 0, qRgb(0, 0, 255));
    pic.setPixel(2, 0, qRgb(255, 0, 254));  // near the key colour is not the key colour
    ImageCanvas c(5, 2);
    c.clear(0x00FF00);  // green
    c.picture(1, 1, pic, 0xFF00FF);
    EXPECT_EQ(c.image().pixel(1, 1), qRgb(0, 255, 0));
    EXPECT_EQ(c.image().pixel(2, 1), qRgb(0, 0, 255));
    EXPECT_EQ(c.image().pixel(3, 1), qRgb(255, 0, 254));
    // Without a key colour even the magenta pixel is drawn over the green.
    c.picture(0, 0, pic);  // no transparent colour: every pixel drawn
    EXPECT_EQ(c.image().pixel(0, 0), qRgb(255, 0, 255));
}

// Red lives in the low byte of the int: QColor 0x12,0x34,0x56 becomes 0x563412.
TEST(CanvasColours, BgrIntsMapToColours) {
    EXPECT_EQ(colour_from_bgr(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(colour_from_bgr(0xFF0000), QColor(0, 0, 255));
    EXPECT_EQ(bgr_from_colour(QColor(0x12, 0x34, 0x56)), 0x563412);
}

TEST(CanvasText, PlacedByTopLeftAndMeasuredAsDrawn) {
    ImageCanvas c(200, 80);
    c.clear(kWhite);
    Font f;  // 宋体, 9 points: 12 pixels at 96 dpi
    c.set_font(f);
    // Two CJK glyphs at 12 pixels each measure 24.
    EXPECT_EQ(c.text_width("电电"), 24);
    EXPECT_EQ(c.text_width("电阻\r\nR12345678"), c.text_width("R12345678"));  // widest line
    // Height grows by one line height per CRLF-separated line.
    EXPECT_EQ(c.text_height("a\r\nb"), 2 * c.text_height("a"));

    c.text(10, 20, "电阻R1\r\n第二行");
    const QRect drawn = touched(c.image());
    ASSERT_FALSE(drawn.isNull());
    // Glyphs start at the corner (within a pixel of it) and end within the measured width.
    EXPECT_GE(drawn.left(), 10);
    EXPECT_LE(drawn.left(), 11);
    EXPECT_GE(drawn.top(), 20);
    EXPECT_LE(drawn.top(), 22);
    // Glyphs end before the corner plus the widest line's width.
    EXPECT_LT(drawn.right(), 10 + c.text_width("电阻R1\r\n第二行"));
    EXPECT_GT(drawn.bottom(), 20 + c.text_height("a"));  // the second line is below the first
}

TEST(CanvasText, TurnedTextTurnsAboutItsCornerAsOneBlock) {
    ImageCanvas c(120, 160);
    c.clear(kWhite);
    Font f;
    f.angle = 900;  // tenths of a degree, counter-clockwise: the text runs upward
    c.set_font(f);
    const std::string text = "电阻R1\r\n第二行";
    c.text(20, 120, text);
    const QRect drawn = touched(c.image());
    ASSERT_FALSE(drawn.isNull());
    // Lines stack to the right of the corner; the text rises above it.
    EXPECT_GE(drawn.left(), 20);
    // Turned upward, line height runs along x and width runs along y, so the bounds swap: the
    // second line lies right of one line height.
    EXPECT_GT(drawn.right(), 20 + c.text_height("a"));  // the second line
    EXPECT_LE(drawn.right(), 20 + c.text_height(text) + 1);
    EXPECT_LE(drawn.bottom(), 120);
    // The text climbs from the corner by at most its measured width.
    EXPECT_GE(drawn.top(), 120 - c.text_width(text));
}

TEST(CanvasText, AnyAngleAFileCanHoldTurnsTheText) {
    // The font angle comes from the file as any int; turning by its negation overflowed at the
    // most negative one.
    for (const int angle : {INT_MIN, INT_MAX}) {
        ImageCanvas c(120, 120);
        c.clear(kWhite);
        Font f;
        f.angle = angle;
        c.set_font(f);
        c.text(60, 60, "电阻R1");
        // Only that some glyph is drawn is checked, not where the angle puts it.
        EXPECT_FALSE(touched(c.image()).isNull()) << angle;
    }
}

TEST(CanvasPicture, ResizedCanvasIsWhiteAtItsNewSizeAndCopiesStayApart) {
    // The shown canvas takes the hidden one's picture at every redraw; the next redraw clears
    // the hidden one, which must not reach the shown picture.
    ImageCanvas back(30, 20), front(5, 5);
    back.set_pen(1, kRed);
    back.line(0, 10, 30, 10);
    // copy_from takes the source's size too, so the 5x5 front becomes 30x20.
    front.copy_from(back);
    EXPECT_EQ(front.width(), 30);
    EXPECT_EQ(front.image().size(), QSize(30, 20));
    // Clearing back after the copy leaves front's line untouched, so the copy holds pixels of its
    // own.
    back.clear(kRed);
    EXPECT_EQ(touched(front.image()), QRect(0, 10, 30, 1));
    EXPECT_EQ(back.image().pixel(3, 3) & 0xFFFFFF, 0xFF0000u);

    struct Case {
        const char* what;
        std::function<void(ImageCanvas&)> after_resize;
        QRect drawn;
    };
    // After each resize the canvas must be white at 12x9, so the touched box shows only what the
    // case draws afterwards; a null box means nothing was drawn.
    const Case cases[] = {
        {"read at once", [](ImageCanvas&) {}, QRect()},
        {"drawn on", [](ImageCanvas& c) { c.set_pen(1, kRed); c.line(2, 3, 6, 3); }, QRect(2, 3, 4, 1)},
        {"cleared and drawn on",
         [](ImageCanvas& c) {
             c.clear(kWhite);
             c.set_pen(1, kRed);
             c.line(0, 0, 0, 5);
         },
         QRect(0, 0, 1, 5)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        for (ImageCanvas* c : {&front, &back}) {
            // The line drawn at the end of each pass keeps every canvas not uniform going into the
            // next pass.
            EXPECT_FALSE(c->uniform_colour()) << "drawn on";
            c->resize(12, 9);
            EXPECT_EQ(c->width(), 12);
            EXPECT_EQ(c->height(), 9);
            k.after_resize(*c);
            // current_picture has the new size even when nothing has been drawn since the resize.
            EXPECT_EQ(c->current_picture().size(), QSize(12, 9));
            EXPECT_EQ(touched(c->image()), k.drawn);
            // Each pass ends back at 30x20 with a line drawn, so every case starts from the same
            // state on both canvases.
            c->resize(30, 20);
            c->set_pen(1, kRed);
            c->line(0, 0, 5, 0);
        }
    }
}

TEST(CanvasPicture, ACanvasClearedToOneColourKeepsItUntilDrawnOnAndItsCopiesToo) {
    constexpr int kBlue = 0xFF0000;
    ImageCanvas back(30, 20), front;
    // A new canvas reports white as its single colour.
    EXPECT_EQ(back.uniform_colour(), QColor(Qt::white));
    back.set_pen(3, kRed);
    back.line(2, 2, 20, 2);
    // Clearing after drawing makes the canvas uniform again, now blue.
    back.clear(kBlue);
    ASSERT_EQ(back.uniform_colour(), colour_from_bgr(kBlue));
    // copy_from carries the uniform colour and the size across.
    front.copy_from(back);
    EXPECT_EQ(front.uniform_colour(), colour_from_bgr(kBlue));
    EXPECT_EQ(front.width(), 30);
    EXPECT_EQ(front.height(), 20);
    back.set_pen(1, kRed);
    // Drawing ends the uniform state only for back; the red pixel is the line and the row below
    // stays blue.
    back.line(0, 0, 4, 0);
    EXPECT_FALSE(back.uniform_colour());
    EXPECT_EQ(back.image().pixel(1, 0) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(back.image().pixel(1, 1), colour_from_bgr(kBlue).rgb());
    EXPECT_EQ(front.uniform_colour(), colour_from_bgr(kBlue)) << "the copy is not drawn on";
    // A uniform copy still yields a full-size picture filled with its colour.
    const QImage shown = front.current_picture();
    EXPECT_EQ(shown.size(), QSize(30, 20));
    EXPECT_EQ(shown.pixel(29, 19), colour_from_bgr(kBlue).rgb());
    EXPECT_EQ(shown.pixel(2, 2), colour_from_bgr(kBlue).rgb()) << "the line went with the clear";
    EXPECT_EQ(shown.pixel(1, 0), colour_from_bgr(kBlue).rgb());
}

TEST(RecordingCanvas, CurrentPictureIsAPlainPictureOfItsSize) {
    // Code that copies a recording canvas must not read undefined pixels.
    RecordingCanvas c(30, 20);
    const QImage pic = c.current_picture();
    EXPECT_EQ(pic.size(), QSize(30, 20));
    // Every pixel of the picture is white.
    EXPECT_EQ(touched(pic), QRect());
}

TEST(CanvasPaintOver, PaintsOverThePixelsUnderTheAreaAndLeavesTheRest) {
    // Stripes under the painting, so that painting on anything but the canvas's own pixels shows.
    ImageCanvas start(60, 40);
    for (int x = 0; x < 60; x += 4) {
        // x * 0x040201 gives each stripe a different BGR colour, such as 0x100804 at x = 4.
        start.set_pen(1, x * 0x040201);
        start.line(x, 0, x, 40);
    }
    auto paint = [](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(200, 30, 30, 180), 5));
        p.setBrush(QColor(20, 90, 200, 120));
        p.drawEllipse(QRectF(3.3, 2.7, 50, 33));
        p.drawText(8, 24, QStringLiteral("电阻 R1"));
    };
    // The reference: the same painting done straight onto a copy of the stripes, with no area.
    ImageCanvas direct = start;
    {
        QPainter p(&direct.image());
        paint(p);
    }
    struct Case {
        QRect area;
        const char* recorded;  // what a recording canvas records
    };
    const Case cases[] = {
        {QRect(10, 5, 30, 20), "picture 10,5 30x20"},
        {QRect(-10, -10, 40, 30), "picture 0,0 30x20"},  // held to the canvas
        {QRect(0, 0, 60, 40), "picture 0,0 60x40"},
        {QRect(70, 10, 10, 10), nullptr},  // off the canvas: nothing
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.area.x());
        ImageCanvas c = start;
        paint_over(c, k.area, paint);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 60; ++x) {
                // Inside the area the pixels must equal the direct painting and outside they keep
                // the stripes, so paint_over paints on the canvas's own pixels and clips to the
                // area.
                const QImage& expected = k.area.contains(x, y) ? direct.image() : start.image();
                ASSERT_EQ(c.image().pixel(x, y), expected.pixel(x, y)) << x << "," << y;
            }
        RecordingCanvas r(60, 40);
        paint_over(r, k.area, paint);
        // A recording canvas records one picture call for the area held to the canvas, and none
        // when the area misses it.
        EXPECT_EQ(r.calls, k.recorded ? std::vector<std::string>{k.recorded} : std::vector<std::string>{});
    }
}
