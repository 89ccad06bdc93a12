#pragma once
// The 64 symbol codes of the hand-drawing board: kind, turns and flips, switch state, terminals
// and the places of label, slider mark and polarity marks. One table; the pictures, the leads,
// the terminal lookups and the transforms all read it.
#include <array>
#include <string>

// Figures in their horizontal form, terminals on the left and right (and the top for the
// three-terminal ones); a code's picture is its figure mirrored left to right (first) and
// turned clockwise by quarter turns.
enum class Figure {
    Cell, SwitchOpen, SwitchClosed, ThrowNeutral, ThrowLeft, ThrowRight, Lamp, Bell, Resistor, ResistanceBox,
    Rheostat, RheostatLeftOnly, RheostatRightOnly, Circle, Diode
};

enum class LabelPlace { None, BesideRight, Below, Above, Right, Left };
enum class Polarity { None, Left, Right, Top, Bottom };  // side of the "+" mark

struct SymbolRow {
    int code;
    const char* kind;  // "" for the circle pictures 59-64
    int cw, ccw, left_right, up_down;
    int state;
    // Terminal marks at the left, right, top and bottom edge midpoints ("" none).
    std::array<const char*, 4> terminals;
    LabelPlace label;
    Polarity polarity;
    Figure figure;
    int quarter_turns;
    bool mirror;
};

enum Side { kLeft = 0, kRight = 1, kTop = 2, kBottom = 3 };

// The row of a code; nullptr outside 1-64.
const SymbolRow* symbol_row(int code);

int rotate_shape_code_cw(int code);
int rotate_shape_code_ccw(int code);
int flip_shape_code_left_right(int code);
int flip_shape_code_up_down(int code);
int shape_code_switch_state(int code);

// Motors and meters (33-46) may show their name inside a circle: the circle picture (59-64)
// and the letter the ordinary picture carries; 0 and '\0' for other codes.
int circle_picture_of(int code);
char own_letter_of(int code);
// The "P" slider mark place relative to the symbol's corner; false for codes without a slider.
bool slider_mark_place(int code, int& dx, int& dy);
// Terminal offset of a side from the symbol's top-left grid point, in grid units.
void side_offset(int side, int& dx, int& dy);
// The code a rheostat with one end out of use returns to when it is whole again (51-58);
// the code itself for every other code.
int whole_rheostat_code(int code);
