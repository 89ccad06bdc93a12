// The symbol table: turns, flips, states and terminals agree with each other and with the
// pictures' figures.
#include <gtest/gtest.h>

#include <QPainter>
#include <set>
#include <string>

#include "handboard/symbol_pictures.h"
#include "handboard/symbol_table.h"

namespace {

// Sides that carry a lead in a figure's horizontal form.
std::set<int> figure_sides(Figure f) {
    // The double-throw figures and the whole rheostat have leads on three sides. A one-end
    // rheostat loses one side. Every other figure has leads left and right only.
    switch (f) {
        case Figure::ThrowNeutral:
        case Figure::ThrowLeft:
        case Figure::ThrowRight:
        case Figure::Rheostat: return {kLeft, kRight, kTop};
        case Figure::RheostatLeftOnly: return {kLeft, kTop};
        case Figure::RheostatRightOnly: return {kRight, kTop};
        default: return {kLeft, kRight};
    }
}

// Where a side goes under the row's mirror and quarter turns.
int moved_side(int side, const SymbolRow& row) {
    // The mirror is applied before the turns and swaps only left and right. The array is indexed
    // by side number, so sides 0 to 3 are left, right, top and bottom. For example, a mirrored row
    // with one quarter turn moves left to right and then to bottom.
    if (row.mirror && (side == kLeft || side == kRight)) side = side == kLeft ? kRight : kLeft;
    static constexpr int kClockwise[4] = {kTop, kBottom, kRight, kLeft};  // L→T, R→B, T→R, B→L
    for (int q = 0; q < row.quarter_turns; ++q) side = kClockwise[side];
    return side;
}

// A side carries a terminal when its name in the row is non-empty.
std::set<int> terminal_sides(const SymbolRow& row) {
    std::set<int> out;
    for (int s = 0; s < 4; ++s)
        if (*row.terminals[static_cast<size_t>(s)]) out.insert(s);
    return out;
}

// Row n of the table must describe code n. Any code outside 1 to 64 has no row, and every
// transform and the switch state return 0 for it.
TEST(SymbolTable, RowsAreInCodeOrderAndOutsideCodesMapToZero) {
    for (int code = 1; code <= 64; ++code) ASSERT_EQ(symbol_row(code)->code, code);
    for (int code : {0, -1, 65, 1000}) {
        EXPECT_EQ(symbol_row(code), nullptr);
        EXPECT_EQ(rotate_shape_code_cw(code), 0);
        EXPECT_EQ(rotate_shape_code_ccw(code), 0);
        EXPECT_EQ(flip_shape_code_left_right(code), 0);
        EXPECT_EQ(flip_shape_code_up_down(code), 0);
        EXPECT_EQ(shape_code_switch_state(code), 0);
    }
}

// Every turn or flip target lies in 1 to 64 and keeps the symbol's kind.
TEST(SymbolTable, TurnsAndFlipsStayWithinTheKindAndUndoThemselves) {
    for (int code = 1; code <= 64; ++code) {
        const SymbolRow& r = *symbol_row(code);
        for (int to : {r.cw, r.ccw, r.left_right, r.up_down}) {
            ASSERT_GE(to, 1) << code;
            ASSERT_LE(to, 64) << code;
            EXPECT_STREQ(symbol_row(to)->kind, r.kind) << code << " -> " << to;
        }
        int turned = code;
        for (int i = 0; i < 4; ++i) turned = rotate_shape_code_cw(turned);
        // Codes 51 to 58 are the one-end rheostats. Their turns do not undo themselves, so they
        // are only held to landing on a whole rheostat (29 to 32).
        if (code <= 50 || code >= 59) {
            EXPECT_EQ(rotate_shape_code_ccw(rotate_shape_code_cw(code)), code) << code;
            EXPECT_EQ(flip_shape_code_left_right(flip_shape_code_left_right(code)), code) << code;
            EXPECT_EQ(flip_shape_code_up_down(flip_shape_code_up_down(code)), code) << code;
            EXPECT_EQ(turned, code) << "four clockwise turns of " << code;
        } else {
            // One-end rheostats turn back into the whole rheostat.
            EXPECT_GE(r.cw, 29);
            EXPECT_LE(r.cw, 32);
            EXPECT_GE(r.ccw, 29);
            EXPECT_LE(r.ccw, 32);
        }
    }
}

TEST(SymbolTable, TerminalsLieWhereThePictureHasItsLeads) {
    // For each code up to 58, the terminal sides must be the figure's lead sides carried through
    // the row's mirror and turns. For example, the supply (code 1) turned to code 3 has its ∧ on
    // top. The circle forms 59 to 64 have no terminals.
    for (int code = 1; code <= 58; ++code) {
        const SymbolRow& r = *symbol_row(code);
        std::set<int> expected;
        for (int side : figure_sides(r.figure)) expected.insert(moved_side(side, r));
        EXPECT_EQ(terminal_sides(r), expected) << "code " << code;
    }
    for (int code = 59; code <= 64; ++code) EXPECT_TRUE(terminal_sides(*symbol_row(code)).empty());
}

TEST(SymbolTable, DoubleThrowAndRheostatsNameTheCommonTerminalRightUp) {
    // Codes 9 to 20 (double throw) and 29 to 32 (rheostats) must all name the same three marks.
    // The common terminal is 右∧ wherever it ends up after a turn.
    for (int code : {9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 29, 30, 31, 32}) {
        const SymbolRow& r = *symbol_row(code);
        std::multiset<std::string> marks;
        for (const char* t : r.terminals)
            if (*t) marks.insert(t);
        EXPECT_EQ(marks, (std::multiset<std::string>{"左∧", "右∧", "右∨"})) << code;
    }
}

struct TransformCase {
    int code, cw, ccw, left_right, up_down, state;
};

TEST(SymbolTable, CasesWorthPinning) {
    // Each row lists code, clockwise, counter-clockwise, left-right, up-down and switch state. The
    // row {10, 19, 17, 11, 13, 1} shows the clockwise turn to 19 keeping state 1, while the flips
    // move to other codes.
    const TransformCase cases[] = {
        {1, 3, 4, 2, 1, 0},     // supply turned keeps "∧", now at the top
        {5, 7, 7, 5, 5, 0},     // a switch turned is the vertical switch of the same position
        {6, 8, 8, 6, 6, 1},
        {10, 19, 17, 11, 13, 1},  // turning clockwise keeps the blade's contact; flipping changes it
        {11, 20, 16, 10, 14, 3},
        {51, 32, 31, 29, 53, 0},  // left-right flips a one-end rheostat back to whole
        {55, 29, 30, 57, 31, 0},
        {39, 41, 42, 40, 39, 0},
    };
    for (const TransformCase& c : cases) {
        EXPECT_EQ(rotate_shape_code_cw(c.code), c.cw) << c.code;
        EXPECT_EQ(rotate_shape_code_ccw(c.code), c.ccw) << c.code;
        EXPECT_EQ(flip_shape_code_left_right(c.code), c.left_right) << c.code;
        EXPECT_EQ(flip_shape_code_up_down(c.code), c.up_down) << c.code;
        EXPECT_EQ(shape_code_switch_state(c.code), c.state) << c.code;
    }
    // The state survives the turn: code 10 has state 1, and so does its clockwise target 19.
    EXPECT_EQ(shape_code_switch_state(rotate_shape_code_cw(10)), 1);
    EXPECT_STREQ(symbol_row(3)->terminals[kTop], "∧");
}

TEST(SymbolTable, CircleFormsAndSliderMarks) {
    // Each pair is a symbol code and its circle picture code. Several codes share one, such as 35,
    // 39 and 43 all mapping to 61. Code 25 has no circle form, so it maps to 0.
    const int circles[][2] = {{33, 59}, {34, 60}, {35, 61}, {39, 61}, {43, 61}, {36, 62}, {41, 63}, {46, 64}, {25, 0}};
    for (const auto& c : circles) EXPECT_EQ(circle_picture_of(c[0]), c[1]) << c[0];
    EXPECT_EQ(own_letter_of(34), 'M');
    EXPECT_EQ(own_letter_of(38), 'G');
    EXPECT_EQ(own_letter_of(40), 'A');
    EXPECT_EQ(own_letter_of(46), 'V');
    int dx = -1, dy = -1;
    // The one-end rheostat 53 has a slider mark at offset (38, 44) inside the picture. The whole
    // rheostat code 27 reports none and returns false.
    EXPECT_TRUE(slider_mark_place(53, dx, dy));
    EXPECT_EQ(dx, 38);
    EXPECT_EQ(dy, 44);
    EXPECT_FALSE(slider_mark_place(27, dx, dy));
}

// Each picture is 58 × 58, white at the corners, with black lead pixels on rows or columns
// 28-29 at the edge of every terminal side and none where there is no terminal.
TEST(SymbolPictures, LeadsReachTheEdgeAtEveryTerminal) {
    for (int code = 1; code <= 58; ++code) {
        const QImage& p = hand_shape_picture(code);
        ASSERT_EQ(p.size(), QSize(58, 58)) << code;
        EXPECT_EQ(p.pixelColor(0, 0), QColor(Qt::white)) << code;
        // Side order matches the row's terminals: left, right, top, bottom. Each side is probed at
        // both the 28 and 29 pixel so that a two-pixel lead is required.
        const QPoint edge[4] = {{0, 28}, {57, 28}, {28, 0}, {28, 57}};
        const QPoint edge2[4] = {{0, 29}, {57, 29}, {29, 0}, {29, 57}};
        for (int side = 0; side < 4; ++side) {
            // A lightness under 96 at both probes counts as a black lead. Anti-aliased grey at the
            // edge would not pass.
            const bool dark = p.pixelColor(edge[side]).lightness() < 96 && p.pixelColor(edge2[side]).lightness() < 96;
            EXPECT_EQ(dark, *symbol_row(code)->terminals[static_cast<size_t>(side)] != '\0')
                << "code " << code << " side " << side;
        }
    }
    // Codes outside the table give a null image, not a blank one.
    EXPECT_TRUE(hand_shape_picture(0).isNull());
    EXPECT_TRUE(hand_shape_picture(65).isNull());
}

TEST(SymbolPictures, BoxHasFifteenPictures) {
    // Box entries are numbered from 1 and each picture is 71 × 23. Entry 3 is the double throw,
    // entry 15 the arrow, and entry 16 is already null.
    for (int e = 1; e <= kHandBoxTotal; ++e) EXPECT_EQ(hand_box_picture(e).size(), QSize(71, 23)) << e;
    EXPECT_STREQ(hand_box_type(3), "双掷");
    EXPECT_STREQ(hand_box_type(15), "箭头");
    EXPECT_TRUE(hand_box_picture(16).isNull());
}

}  // namespace

namespace {

// All pictures on one sheet, for a look by eye (written only when a folder is named).
TEST(SymbolPictures, SheetForALookByEye) {
    // The sheet is only written when the variable names a folder, so ordinary runs skip it.
    const QString dir = qEnvironmentVariable("EL_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "EL_SCREENSHOT_DIR not set";
    QImage sheet(8 * 62, 8 * 62 + 16 * 25, QImage::Format_RGB32);
    sheet.fill(Qt::lightGray);
    QPainter p(&sheet);
    // Pictures are laid out eight to a row in 62-pixel cells with a 2-pixel margin. For example,
    // code 10 lands at (64, 64).
    for (int code = 1; code <= 64; ++code)
        p.drawImage(((code - 1) % 8) * 62 + 2, ((code - 1) / 8) * 62 + 2, hand_shape_picture(code));
    // Box pictures go below the 8 × 62 symbol block, two per row 75 pixels apart. For example,
    // entry 3 lands at (2, 521).
    for (int e = 1; e <= kHandBoxTotal; ++e) p.drawImage(((e - 1) % 2) * 75 + 2, 8 * 62 + ((e - 1) / 2) * 25, hand_box_picture(e));
    p.end();
    EXPECT_TRUE(sheet.save(dir + QStringLiteral("/symbols.png")));
}

}  // namespace
