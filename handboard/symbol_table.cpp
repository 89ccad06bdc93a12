/*
 * A fixed table of 64 SymbolRows, one per shape code, with lookups on it. Each row names the codes
 * a symbol becomes when turned either way or flipped, so turning or flipping a part moves between
 * rows rather than computing geometry. A row's terminal marks by side drive the board's joins, and
 * its figure, turns and mirror drive the pictures. Rows 51-58 are rheostats drawn with one end
 * lead, and rows 59-64 have no kind or terminals and are reached through circle_picture_of. Every
 * lookup goes through symbol_row's 1-64 check, and the shape lookups give 0 outside it.
 */
#include "handboard/symbol_table.h"

#include "model/names/one_based.h"

namespace {

using L = LabelPlace;
using P = Polarity;
using F = Figure;

// code, kind, CW, CCW, left-right, up-down, state, terminals (L, R, T, B), label, "+" side,
// figure, clockwise quarter turns, mirrored.
constexpr std::array<SymbolRow, 64> kRows = {{
    {1, "电源", 3, 4, 2, 1, 0, {"∧", "∨", "", ""}, L::None, P::None, F::Cell, 0, false},
    {2, "电源", 4, 3, 1, 2, 0, {"∨", "∧", "", ""}, L::None, P::None, F::Cell, 0, true},
    {3, "电源", 2, 1, 3, 4, 0, {"", "", "∧", "∨"}, L::None, P::None, F::Cell, 1, false},
    {4, "电源", 1, 2, 4, 3, 0, {"", "", "∨", "∧"}, L::None, P::None, F::Cell, 3, false},
    {5, "开关", 7, 7, 5, 5, 0, {"∧", "∨", "", ""}, L::BesideRight, P::None, F::SwitchOpen, 0, false},
    {6, "开关", 8, 8, 6, 6, 1, {"∧", "∨", "", ""}, L::BesideRight, P::None, F::SwitchClosed, 0, false},
    {7, "开关", 5, 5, 7, 7, 0, {"", "", "∧", "∨"}, L::BesideRight, P::None, F::SwitchOpen, 1, false},
    {8, "开关", 6, 6, 8, 8, 1, {"", "", "∧", "∨"}, L::BesideRight, P::None, F::SwitchClosed, 1, false},
    {9, "双掷", 18, 15, 9, 12, 0, {"左∧", "右∨", "右∧", ""}, L::Below, P::None, F::ThrowNeutral, 0, false},
    {10, "双掷", 19, 17, 11, 13, 1, {"左∧", "右∨", "右∧", ""}, L::Below, P::None, F::ThrowLeft, 0, false},
    {11, "双掷", 20, 16, 10, 14, 3, {"左∧", "右∨", "右∧", ""}, L::Below, P::None, F::ThrowRight, 0, false},
    {12, "双掷", 15, 18, 12, 9, 0, {"左∧", "右∨", "", "右∧"}, L::Above, P::None, F::ThrowNeutral, 2, true},
    {13, "双掷", 16, 20, 14, 10, 1, {"左∧", "右∨", "", "右∧"}, L::Above, P::None, F::ThrowLeft, 2, true},
    {14, "双掷", 17, 19, 13, 11, 3, {"左∧", "右∨", "", "右∧"}, L::Above, P::None, F::ThrowRight, 2, true},
    {15, "双掷", 9, 12, 18, 15, 0, {"右∧", "", "左∧", "右∨"}, L::Right, P::None, F::ThrowNeutral, 3, false},
    {16, "双掷", 11, 13, 19, 17, 1, {"右∧", "", "左∧", "右∨"}, L::Right, P::None, F::ThrowRight, 3, false},
    {17, "双掷", 10, 14, 20, 16, 3, {"右∧", "", "左∧", "右∨"}, L::Right, P::None, F::ThrowLeft, 3, false},
    {18, "双掷", 12, 9, 15, 18, 0, {"", "右∧", "左∧", "右∨"}, L::Left, P::None, F::ThrowNeutral, 1, false},
    {19, "双掷", 14, 10, 16, 20, 1, {"", "右∧", "左∧", "右∨"}, L::Left, P::None, F::ThrowLeft, 1, false},
    {20, "双掷", 13, 11, 17, 19, 3, {"", "右∧", "左∧", "右∨"}, L::Left, P::None, F::ThrowRight, 1, false},
    {21, "电灯", 22, 22, 21, 21, 0, {"∧", "∨", "", ""}, L::BesideRight, P::None, F::Lamp, 0, false},
    {22, "电灯", 21, 21, 22, 22, 0, {"", "", "∧", "∨"}, L::BesideRight, P::None, F::Lamp, 1, false},
    {23, "电铃", 24, 24, 23, 23, 0, {"∧", "∨", "", ""}, L::Below, P::None, F::Bell, 0, false},
    {24, "电铃", 23, 23, 24, 24, 0, {"", "", "∧", "∨"}, L::Left, P::None, F::Bell, 1, false},
    {25, "电阻", 26, 26, 25, 25, 0, {"∧", "∨", "", ""}, L::Above, P::None, F::Resistor, 0, false},
    {26, "电阻", 25, 25, 26, 26, 0, {"", "", "∧", "∨"}, L::Right, P::None, F::Resistor, 1, false},
    {27, "电阻箱", 28, 28, 27, 27, 0, {"∧", "∨", "", ""}, L::Above, P::None, F::ResistanceBox, 0, false},
    {28, "电阻箱", 27, 27, 28, 28, 0, {"", "", "∧", "∨"}, L::Right, P::None, F::ResistanceBox, 1, false},
    {29, "变阻器", 32, 31, 29, 30, 0, {"左∧", "右∨", "右∧", ""}, L::Below, P::None, F::Rheostat, 0, false},
    {30, "变阻器", 31, 32, 30, 29, 0, {"左∧", "右∨", "", "右∧"}, L::Above, P::None, F::Rheostat, 2, true},
    {31, "变阻器", 29, 30, 32, 31, 0, {"右∧", "", "左∧", "右∨"}, L::Right, P::None, F::Rheostat, 3, false},
    {32, "变阻器", 30, 29, 31, 32, 0, {"", "右∧", "左∧", "右∨"}, L::Left, P::None, F::Rheostat, 1, false},
    {33, "电动机", 34, 34, 33, 33, 0, {"∧", "∨", "", ""}, L::BesideRight, P::None, F::Circle, 0, false},
    {34, "电动机", 33, 33, 34, 34, 0, {"", "", "∧", "∨"}, L::BesideRight, P::None, F::Circle, 1, false},
    {35, "流计单", 37, 38, 36, 35, 0, {"∧", "∨", "", ""}, L::BesideRight, P::Left, F::Circle, 0, false},
    {36, "流计单", 38, 37, 35, 36, 0, {"∨", "∧", "", ""}, L::BesideRight, P::Right, F::Circle, 0, false},
    {37, "流计单", 36, 35, 37, 38, 0, {"", "", "∧", "∨"}, L::BesideRight, P::Top, F::Circle, 1, false},
    {38, "流计单", 35, 36, 38, 37, 0, {"", "", "∨", "∧"}, L::BesideRight, P::Bottom, F::Circle, 1, false},
    {39, "流表双", 41, 42, 40, 39, 0, {"∧", "∨", "", ""}, L::BesideRight, P::Left, F::Circle, 0, false},
    {40, "流表双", 42, 41, 39, 40, 0, {"∨", "∧", "", ""}, L::BesideRight, P::Right, F::Circle, 0, false},
    {41, "流表双", 40, 39, 41, 42, 0, {"", "", "∧", "∨"}, L::BesideRight, P::Top, F::Circle, 1, false},
    {42, "流表双", 39, 40, 42, 41, 0, {"", "", "∨", "∧"}, L::BesideRight, P::Bottom, F::Circle, 1, false},
    {43, "压表双", 45, 46, 44, 43, 0, {"∧", "∨", "", ""}, L::BesideRight, P::Left, F::Circle, 0, false},
    {44, "压表双", 46, 45, 43, 44, 0, {"∨", "∧", "", ""}, L::BesideRight, P::Right, F::Circle, 0, false},
    {45, "压表双", 44, 43, 45, 46, 0, {"", "", "∧", "∨"}, L::BesideRight, P::Top, F::Circle, 1, false},
    {46, "压表双", 43, 44, 46, 45, 0, {"", "", "∨", "∧"}, L::BesideRight, P::Bottom, F::Circle, 1, false},
    {47, "二极管", 49, 50, 48, 47, 0, {"∧", "∨", "", ""}, L::BesideRight, P::None, F::Diode, 0, false},
    {48, "二极管", 50, 49, 47, 48, 0, {"∨", "∧", "", ""}, L::BesideRight, P::None, F::Diode, 0, true},
    {49, "二极管", 48, 47, 49, 50, 0, {"", "", "∧", "∨"}, L::BesideRight, P::None, F::Diode, 1, false},
    {50, "二极管", 47, 48, 50, 49, 0, {"", "", "∨", "∧"}, L::BesideRight, P::None, F::Diode, 3, false},
    {51, "变阻器", 32, 31, 29, 53, 0, {"左∧", "", "右∧", ""}, L::Below, P::None, F::RheostatLeftOnly, 0, false},
    {52, "变阻器", 32, 31, 29, 54, 0, {"", "右∨", "右∧", ""}, L::Below, P::None, F::RheostatRightOnly, 0, false},
    {53, "变阻器", 31, 32, 30, 51, 0, {"左∧", "", "", "右∧"}, L::Above, P::None, F::RheostatLeftOnly, 2, true},
    {54, "变阻器", 31, 32, 30, 52, 0, {"", "右∨", "", "右∧"}, L::Above, P::None, F::RheostatRightOnly, 2, true},
    {55, "变阻器", 29, 30, 57, 31, 0, {"右∧", "", "左∧", ""}, L::Right, P::None, F::RheostatRightOnly, 3, false},
    {56, "变阻器", 29, 30, 58, 31, 0, {"右∧", "", "", "右∨"}, L::Right, P::None, F::RheostatLeftOnly, 3, false},
    {57, "变阻器", 30, 29, 55, 32, 0, {"", "右∧", "左∧", ""}, L::Left, P::None, F::RheostatLeftOnly, 1, false},
    {58, "变阻器", 30, 29, 56, 32, 0, {"", "右∧", "", "右∨"}, L::Left, P::None, F::RheostatRightOnly, 1, false},
    {59, "", 60, 60, 59, 59, 0, {"", "", "", ""}, L::None, P::None, F::Circle, 0, false},
    {60, "", 59, 59, 60, 60, 0, {"", "", "", ""}, L::None, P::None, F::Circle, 1, false},
    {61, "", 63, 64, 62, 61, 0, {"", "", "", ""}, L::None, P::Left, F::Circle, 0, false},
    {62, "", 64, 63, 61, 62, 0, {"", "", "", ""}, L::None, P::Right, F::Circle, 0, false},
    {63, "", 62, 61, 63, 64, 0, {"", "", "", ""}, L::None, P::Top, F::Circle, 1, false},
    {64, "", 61, 62, 64, 63, 0, {"", "", "", ""}, L::None, P::Bottom, F::Circle, 1, false},
}};

}  // namespace

// Rows are listed in code order, so code c returns the row whose code field is c.
const SymbolRow* symbol_row(int code) {
    if (code < 1 || code > 64) return nullptr;
    return &at1(kRows, code);
}

// Turning clockwise cycles 1 → 3 → 2 → 4 → 1, and each step moves the "∧" and "∨" marks round the
// sides.
int rotate_shape_code_cw(int code) { return symbol_row(code) ? symbol_row(code)->cw : 0; }
int rotate_shape_code_ccw(int code) { return symbol_row(code) ? symbol_row(code)->ccw : 0; }
// Flipping code 1 gives 2, whose terminal marks are swapped. Turning or flipping left-right a
// one-end rheostat (51-58) gives a whole-rheostat code, while up-down stays among the one-end
// codes, such as 51 ↔ 53.
int flip_shape_code_left_right(int code) { return symbol_row(code) ? symbol_row(code)->left_right : 0; }
int flip_shape_code_up_down(int code) { return symbol_row(code) ? symbol_row(code)->up_down : 0; }
// Open switches and neutral throws hold 0; the table uses 1 and 3 for the other positions.
int shape_code_switch_state(int code) { return symbol_row(code) ? symbol_row(code)->state : 0; }

// Motors map to 59 or 60, and meters to 61-64 by their place in each group of four, which follows
// the polarity order. Example: 44 gives 61 + 9 % 4 = 62, whose polarity is Right, as row 44's is.
int circle_picture_of(int code) {
    if (code == 33) return 59;
    if (code == 34) return 60;
    if (code >= 35 && code <= 46) return 61 + (code - 35) % 4;
    return 0;
}

// The letter draw_symbol centres in the circle; '\0' means none.
char own_letter_of(int code) {
    if (code == 33 || code == 34) return 'M';
    if (code >= 35 && code <= 38) return 'G';
    if (code >= 39 && code <= 42) return 'A';
    if (code >= 43 && code <= 46) return 'V';
    return '\0';
}

// A whole rheostat and its two one-end codes share one offset pair; with no match dx and dy are
// left as they were.
bool slider_mark_place(int code, int& dx, int& dy) {
    struct Mark { int a, b, c, dx, dy; };
    static constexpr Mark kMarks[] = {{29, 51, 52, 38, 0}, {30, 53, 54, 38, 44}, {31, 55, 56, 5, 10}, {32, 57, 58, 49, 10}};
    for (const Mark& m : kMarks)
        if (code == m.a || code == m.b || code == m.c) {
            dx = m.dx;
            dy = m.dy;
            return true;
        }
    return false;
}

void side_offset(int side, int& dx, int& dy) {
    // Rows are left, right, top and bottom, giving each edge midpoint of the symbol's cell
    // relative to its x and y; side must be 0-3, since it is not checked.
    static constexpr int kOffsets[4][2] = {{0, 1}, {2, 1}, {1, 0}, {1, 2}};
    dx = kOffsets[side][0];
    dy = kOffsets[side][1];
}

int whole_rheostat_code(int code) {
    // Pairs map to one whole code each: 51-52 → 29, 53-54 → 30, 55-56 → 31, 57-58 → 32; each pair
    // shares that code's quarter turns and mirroring.
    if (code >= 51 && code <= 58) return 29 + (code - 51) / 2;
    return code;
}
