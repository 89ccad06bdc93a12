// The selected symbol shows a light frame on the visible board; the board's picture (what is
// copied to the canvas and saved) never holds it.
#include <functional>

#include "board_fixture.h"
#include "handboard/board_redraw.h"

namespace {

// Pixels of the rectangle's outline that show the frame's blue.
int blue_outline_pixels(const QImage& image, const QRect& r) {
    const QRgb blue = qRgb(0x4A, 0x90, 0xE2);
    int n = 0;
    for (int x = r.left(); x <= r.right(); ++x)
        n += (image.pixel(x, r.top()) & 0xFFFFFF) == (blue & 0xFFFFFF) ? 1 : 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        n += (image.pixel(r.right(), y) & 0xFFFFFF) == (blue & 0xFFFFFF) ? 1 : 0;
    return n;
}

TEST_F(BoardTest, OnlyTheSelectedSymbolShowsAFrameAndThePictureNeverDoes) {
    place("电阻", 4, 4);  // symbol 1, its top left at grid point (3, 3)
    place("电灯", 10, 4); // symbol 2 at (9, 3)
    const auto outline = [](int col, int row) { return QRect(at(col, row) - QPoint(3, 3), QSize(66, 66)); };
    struct Step {
        const char* what;
        std::function<void(BoardTest&)> act;
        int framed;  // which symbol shows the frame, 0 none
        int row1;    // grid row of symbol 1's top left
    };
    const Step steps[] = {
        {"the symbol just placed", [](BoardTest&) {}, 2, 3},
        {"a click selects the other", [](BoardTest& t) { t.choose_tool(""); t.click(at(4, 4)); }, 1, 3},
        {"dragged to a new cell, the frame follows", [](BoardTest& t) { t.drag(at(4, 4), at(4, 8)); }, 1, 7},
        {"deleted, nothing is selected", [](BoardTest& t) { t.choose_tool("删除元件及导线"); t.click(at(4, 8)); }, 0, 7},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.act(*this);
        QApplication::processEvents();
        const QImage shown = front()->grab().toImage();
        const QImage& picture = front()->canvas().image();
        const QRect frames[] = {outline(3, s.row1), outline(9, 3)};
        for (int n = 1; n <= 2; ++n) {
            const QRect r = frames[n - 1];
            EXPECT_EQ(blue_outline_pixels(shown, r), n == s.framed ? r.width() + r.height() : 0) << "symbol " << n;
            EXPECT_EQ(blue_outline_pixels(picture, r), 0) << "symbol " << n;
        }
        EXPECT_EQ(hand_selection_frame().isEmpty(), s.framed == 0);
    }
}

}  // namespace
