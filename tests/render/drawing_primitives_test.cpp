// Labels with subscripts, the digit split, arrows, wire polylines and the hint filter.
#include <gtest/gtest.h>

#include "render/drawing_primitives.h"
#include "render/status_text.h"
#include "test_app.h"

namespace {

// position appears to be the one-based byte index of the first digit. "L12" gives 2, and "电阻3"
// gives 5 because each Chinese character counts two code-page bytes. With no digit, the result is
// 0 and all three outputs keep their "old"/99 values.
TEST(SplitAtFirstDigit, SplitsBeforeTheFirstDigitCountingCodePageBytes) {
    struct Case {
        const char* text;
        int result;
        const char* left;
        const char* right;
        int position;
    };
    const Case cases[] = {
        {"L12", 1, "L", "12", 2},   {"电阻3", 1, "电阻", "3", 5}, {"1a", 1, "", "1a", 1},
        {"R1a", 1, "R", "1a", 2},   {"HA2x3", 1, "HA", "2x3", 3}, {"电源", 0, "old", "old", 99},
        {"", 0, "old", "old", 99},
    };
    for (const Case& c : cases) {
        std::string left = "old", right = "old";
        int position = 99;
        EXPECT_EQ(split_at_first_digit(c.text, left, right, position), c.result) << c.text;
        EXPECT_EQ(left, c.left) << c.text;
        EXPECT_EQ(right, c.right) << c.text;
        EXPECT_EQ(position, c.position) << c.text;
    }
}

// Single-byte labels use bold 14, or 24 when large. Double-byte labels use 11, or bold 19 when
// large. Subscripts use 10 or 18 and are offset right and down. "7" has an empty left part, so
// only the subscript text is drawn, at 102,55.
TEST(DrawLabelWithSubscript, PlacesTheSubscriptByStyle) {
    struct Case {
        const char* text;
        int single_byte, large;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"L12", 1, 0, {"font 宋体 14 bold", "text 100,50 L", "font 宋体 10", "text 112,55 12"}},
        {"电阻3", 0, 0, {"font 宋体 11", "text 100,50 电阻", "font 宋体 10", "text 133,53 3"}},
        {"R1", 1, 1, {"font 宋体 24 bold", "text 100,50 R", "font 宋体 18", "text 118,56 1"}},
        {"电灯2", 0, 1, {"font 宋体 19 bold", "text 100,50 电灯", "font 宋体 18", "text 151,51 2"}},
        {"电源", 0, 0, {"font 宋体 11", "text 100,50 电源"}},
        {"7", 1, 0, {"font 宋体 14 bold", "font 宋体 10", "text 102,55 7"}},
    };
    for (const Case& c : cases) {
        RecordingCanvas canvas;
        draw_label_with_subscript(canvas, c.text, c.single_byte, 100, 50, c.large);
        EXPECT_EQ(canvas.calls, c.expected) << c.text;
    }
}

// The label changes only size and weight. The caller's face name and italic flag survive the call.
TEST(DrawLabelWithSubscript, KeepsTheCallersFaceAndStyles) {
    RecordingCanvas canvas;
    Font f;
    f.face_name = "Arial";
    f.italic = 1;
    canvas.set_font(f);
    draw_label_with_subscript(canvas, "R3", 1, 0, 0, 0);
    EXPECT_EQ(canvas.font.face_name, "Arial");
    EXPECT_EQ(canvas.font.italic, 1);
}

TEST(DrawArrow, LineArrowIsFilledAndBroadArrowIsOutlined) {
    ensure_app();
    ImageCanvas canvas(200, 100);
    // Colours are blue-green-red ordered: 0x0000FF reads back as QColor(255,0,0).
    const int red = 0x0000FF;
    draw_arrow(canvas, 0, red, 20, 3, 10, 30, 150, 0);
    const QImage& a = canvas.image();
    EXPECT_EQ(a.pixelColor(60, 30), QColor(255, 0, 0));    // shaft
    EXPECT_EQ(a.pixelColor(150, 30), QColor(255, 0, 0));   // inside the head
    EXPECT_EQ(a.pixelColor(60, 40), QColor(Qt::white));    // beside the shaft

    canvas.clear(0xFFFFFF);
    // Style 1 draws an outline. The centre line at y = 50 stays white, while y = 44 (6 up, the
    // half-width) is painted.
    draw_arrow(canvas, 1, red, 24, 6, 10, 50, 150, 0);
    EXPECT_EQ(canvas.image().pixelColor(60, 50), QColor(Qt::white));  // hollow shaft
    EXPECT_NE(canvas.image().pixelColor(60, 44), QColor(Qt::white));  // its outline

    canvas.clear(0xFFFFFF);
    draw_arrow(canvas, 0, red, 20, 3, 10, 30, 0, 0);  // no length: nothing
    EXPECT_EQ(canvas.image().pixelColor(10, 30), QColor(Qt::white));
}

// A single point draws nothing, yet the pen width is still set to 3.
TEST(DrawWirePolyline, DrawsOnTheBackCanvasOnlyFromTwoPoints) {
    ensure_app();
    ImageCanvas& back = experiment_back_canvas();
    back.clear(0xFFFFFF);
    draw_wire_polyline({{20, 20}}, 3, 0x00FF00);
    EXPECT_EQ(back.image().pixelColor(20, 20), QColor(Qt::white));
    EXPECT_EQ(back.pen_width(), 3);
    draw_wire_polyline({{20, 20}, {80, 20}, {80, 60}}, 3, 0x00FF00);
    EXPECT_EQ(back.image().pixelColor(50, 20), QColor(0, 255, 0));
    EXPECT_EQ(back.image().pixelColor(80, 40), QColor(0, 255, 0));
}

// Only a first argument of 1 hides hints, and only circuit hints. Warnings and the empty string
// pass through unchanged.
TEST(FilterCircuitHint, HidesOnlyCircuitHints) {
    const std::string notice = "已隐藏电路提示，双击提示栏恢复显示。";
    EXPECT_EQ(filter_circuit_hint(1, "提示：电路畅通。"), notice);
    EXPECT_EQ(filter_circuit_hint(1, "错误：电源正负极短接！"), notice);
    EXPECT_EQ(filter_circuit_hint(1, "没有闭合回路"), notice);
    EXPECT_EQ(filter_circuit_hint(1, "警告：A1超量程"), "警告：A1超量程");
    EXPECT_EQ(filter_circuit_hint(0, "提示：电路畅通。"), "提示：电路畅通。");
    EXPECT_EQ(filter_circuit_hint(1, ""), "");
}

}  // namespace

// With offset 7,3 and skip index 2 (one-based), N2 is left out. N1 lands at 0+7,5+3 and N3 at
// 20+7,8. Arrows skipped at index 3 must match drawing only the first two, and a shift of 4,6 must
// match moving the arrow by hand.
TEST(DrawingPrimitives, NotesAndArrowsOfAListAreShiftedAndOneCanBeLeftOut) {
    std::vector<Annotation> notes(3);
    std::vector<Arrow> arrows(3);
    for (int i = 0; i < 3; ++i) {
        notes[i].x = 10 * i;
        notes[i].y = 5;
        notes[i].text = "N" + std::to_string(i + 1);
        arrows[i].x = 100 + i;
        arrows[i].y = 50;
        arrows[i].dx = 30;
    }
    RecordingCanvas canvas;
    draw_notes(canvas, notes, 7, 3, 2);
    std::vector<std::string> texts;
    for (const std::string& c : canvas.calls)
        if (c.rfind("text ", 0) == 0) texts.push_back(c);
    EXPECT_EQ(texts, (std::vector<std::string>{"text 7,8 N1", "text 27,8 N3"}));

    RecordingCanvas all, skipped, shifted, one;
    draw_arrows(all, arrows);
    draw_arrows(skipped, arrows, 0, 0, 3);
    draw_arrows(one, {arrows[0], arrows[1]});
    EXPECT_EQ(skipped.calls, one.calls);
    EXPECT_NE(all.calls, one.calls);
    Arrow moved = arrows[0];
    moved.x += 4;
    moved.y += 6;
    draw_arrows(shifted, {arrows[0]}, 4, 6);
    RecordingCanvas by_hand;
    draw_arrows(by_hand, {moved});
    EXPECT_EQ(shifted.calls, by_hand.calls);
}

TEST(DrawingPrimitives, ANoteOfManyTallLinesPutsEachWhereItBelongsOrNowhere) {
    // Lines a million pixels apart, as a file may give them: the lines step past where a canvas
    // coordinate can go, and none may come back onto the canvas from there.
    for (int line_height : {1000000, -1000000, 3}) {
        SCOPED_TRACE(line_height);
        Annotation note;
        note.x = 20;
        note.y = 10;
        note.line_height = line_height;
        // 2500 lines, each line "ab" ended by CR LF.
        for (int k = 0; k < 2500; ++k) note.text += "ab\r\n";
        RecordingCanvas canvas;
        draw_notes(canvas, {note});
        // long long, so 10 + k·line_height is computed without int overflow.
        long long k = 0;
        for (const std::string& call : canvas.calls) {
            if (call.rfind("text ", 0) != 0) continue;
            EXPECT_EQ(call, "text 20," + std::to_string(10 + k * line_height) + " ab");
            ++k;
        }
        // Line k lies at 10 + k·1000000. k = 2147 gives 2147000010, which still fits an int (max
        // 2147483647), while k = 2148 does not: 2148 lines in all. The negative step reaches the
        // same count against the int minimum.
        EXPECT_EQ(k, line_height == 3 ? 2500 : 2148);  // the lines up to where an int ends
    }
}
