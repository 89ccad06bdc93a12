// The board's grid, symbol looks, labels, leads and wire segments.
#include <gtest/gtest.h>

#include <algorithm>

#include "handboard/board_grid.h"
#include "handboard/board_redraw.h"
#include "handboard/board_state.h"
#include "model/model_state.h"

namespace {

// Every test starts from reset model and board state with the grid laid out for 621 by 502 px, and
// the pixel numbers below depend on that layout.
class Redraw : public ::testing::Test {
protected:
    void SetUp() override {
        reset_model_state();
        reset_board_state();
        compute_hand_grid(621, 502);
    }
    // Matches a whole recorded call string exactly, not a prefix.
    static bool has(const RecordingCanvas& c, const std::string& call) {
        return std::find(c.calls.begin(), c.calls.end(), call) != c.calls.end();
    }
};

TEST_F(Redraw, GridIsEvenAndCentred) {
    const BoardState& b = board();
    EXPECT_EQ(b.grid_rows, 14) << "15 whole cells fit; the even rule takes 14";
    EXPECT_EQ(b.grid_top, 41);
    // With 30 px cells, 18 columns take 540 of 621 px, and half of the 81 left over gives a left
    // margin of 40. In the same way, 14 rows take 420 of 502 px, leaving 41 at the top.
    EXPECT_EQ(b.grid_cols, 18);
    EXPECT_EQ(b.grid_left, 40);
    // A 30 by 30 board fits no cells, so both counts drop to zero.
    compute_hand_grid(30, 30);
    EXPECT_EQ(board().grid_rows, 0);
    EXPECT_EQ(board().grid_cols, 0);
}

TEST_F(Redraw, SnapBandsAreClosedOnColumnsAndOpenBelowOnRows) {
    Point p{-9, -9};
    // Here x is 85, 15 px right of column 1 at 70, and y is 56, 15 px below row 0 at 41. The
    // result (1, 1) shows that the +15 edge belongs to the column band but starts the next row.
    EXPECT_TRUE(snap_to_hand_grid(40 + 30 + 15, 41 + 15, p));
    EXPECT_EQ(p, (Point{1, 1})) << "15 px right of a column keeps it; 15 px below a row is the next row";
    p = {-9, -9};
    // x = 5 lies left of the grid, so snapping fails and p is left untouched.
    EXPECT_FALSE(snap_to_hand_grid(5, 100, p));
    EXPECT_EQ(p, (Point{-9, -9}));
}

struct LookCase {
    std::string name;
    int single_byte;
    int code;
    int names_in_circle;
    int picture;
    bool label;
    bool letter_inside;
};

TEST_F(Redraw, MetersShowTheirNameInTheCircleWhenShort) {
    // A short name in the circle turns code 39 into picture 61 and code 34 into 60. Code 25 keeps
    // its picture, and a name matching the meter's own letter keeps the ordinary one.
    const LookCase cases[] = {
        {"A1", 1, 39, 1, 61, true, false},    // empty circle, "A1" written inside
        {"A", 1, 39, 1, 39, false, false},    // its own letter: the ordinary picture
        {"X", 1, 39, 1, 61, false, true},     // another letter in the circle
        {"A12", 1, 39, 1, 39, true, false},   // too long: beside the picture
        {"", 1, 44, 1, 44, false, false},     // cleared name: nothing written
        {"电表", 0, 39, 1, 39, true, false},  // a Chinese name never goes in the circle
        {"A1", 1, 39, 0, 39, true, false},    // the setting off
        {"M1", 1, 34, 1, 60, true, false},
        {"R1", 1, 25, 1, 25, true, false},
    };
    for (const LookCase& c : cases) {
        // names_in_circle is board-wide, so each case sets it before computing the look.
        board().names_in_circle = c.names_in_circle;
        Component comp;
        comp.display_name = c.name;
        comp.name_is_single_byte = c.single_byte;
        comp.frame_or_shape = c.code;
        const HandSymbolLook look = hand_symbol_look(comp);
        EXPECT_EQ(look.picture, c.picture) << c.name << " " << c.code;
        EXPECT_EQ(look.label, c.label) << c.name << " " << c.code;
        EXPECT_EQ(look.letter_inside, c.letter_inside) << c.name << " " << c.code;
    }
}

TEST_F(Redraw, LabelLeadsAndPolarityPatchesSitWhereTheCodeSays) {
    Component c;
    c.id_name = "流表双1";
    c.display_name = "A12";
    c.name_is_single_byte = 1;
    c.frame_or_shape = 37;  // vertical, + on top
    model().hand_components = {c};
    board().show_polarity = 0;
    RecordingCanvas canvas;
    // Draws the first symbol, by 1-based index into hand_components, at pixel 100, 200.
    draw_hand_symbol(canvas, 1, 100, 200);
    EXPECT_TRUE(has(canvas, "picture 101,201 58x58"));
    EXPECT_TRUE(has(canvas, "text 141,201 A")) << "beside the picture at (x + 41, y + 1)";
    EXPECT_TRUE(has(canvas, "line 136,207 136,212")) << "the plus patch";
    EXPECT_TRUE(has(canvas, "line 130,199 130,201")) << "top lead";
    EXPECT_TRUE(has(canvas, "line 130,258 130,260")) << "bottom lead";
    // Code 37 is vertical, so only top and bottom leads are drawn.
    EXPECT_FALSE(has(canvas, "line 99,230 101,230")) << "no left lead on a vertical meter";
}

TEST_F(Redraw, WireSegmentsReachOnePixelFurtherAtTheirLeftOrUpperEnd) {
    struct SegmentCase {
        Point a, b;
        std::string call;
    };
    // At 30 px per cell from 40, 41, point (1,1) is at 70,71 and (3,1) at 130,71. A vertical
    // segment's upper end moves up to y 70, a horizontal segment's left end moves to x 69, and a
    // zero-length segment is left unchanged.
    const SegmentCase cases[] = {
        {{1, 1}, {1, 3}, "line 70,70 70,131"},  // down: start one up
        {{1, 3}, {1, 1}, "line 70,131 70,70"},  // up: end one up
        {{1, 1}, {3, 1}, "line 69,71 130,71"},  // right: start one left
        {{3, 1}, {1, 1}, "line 130,71 69,71"},
        {{2, 2}, {2, 2}, "line 100,101 100,101"},
    };
    for (const SegmentCase& c : cases) {
        RecordingCanvas canvas;
        draw_hand_wire_segment(canvas, c.a, c.b);
        // Each segment must produce exactly one line call.
        ASSERT_EQ(canvas.calls.size(), 1u);
        EXPECT_EQ(canvas.calls[0], c.call);
    }
}

TEST_F(Redraw, PanShiftsTheDrawingButNotTheGrid) {
    Component c;
    c.frame_or_shape = 25;
    c.x = 2;
    c.y = 2;
    model().hand_components = {c};
    // The pan moves the drawing 7 px right and 3 px up.
    board().gesture = gesture::Pan{7, -3};
    redraw_hand_board();
    const QImage& image = hand_back_canvas().image();
    // The resistor's body starts 15 px in from its picture; shifted, its top edge is 3 px higher.
    const int left = 40 + 60 + 7, top = 41 + 60 - 3;
    EXPECT_LT(image.pixelColor(left + 30, top + 24).lightness(), 100) << "resistor outline moved with the pan";
    // Row 13 of the grid, sampled at x 40, stays the grid's grey because the pan leaves the grid
    // in place.
    EXPECT_EQ(image.pixelColor(40, 41 + 30 * 13 + 7), QColor(0xC0, 0xC0, 0xC0)) << "grid line not moved";
}

}  // namespace
