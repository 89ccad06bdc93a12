#pragma once
// The one table of every kind of part the program can create: its kind text, the word its
// identifier carries, the running-number counter that word draws from, the surfaces it can
// stand on, the values of state, auxiliary state and frame (or symbol code) it uses, and what
// a new record of it starts with. The reader of the experiment text, the placing code of both
// surfaces, the record maker and the checks all read this table.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/drawing.h"

// Surfaces, as bits.
inline constexpr unsigned kOnArea = 1;   // the experiment area
inline constexpr unsigned kOnBoard = 2;  // the hand-drawing board
constexpr unsigned surface_bit(Surface s) { return s == Surface::ExperimentArea ? kOnArea : kOnBoard; }

struct ValueRange {
    int min = 0;
    int max = 0;
    constexpr bool holds(int v) const { return v >= min && v <= max; }
};

// The motor's animation frames on the experiment area; any other value draws as the first.
inline constexpr ValueRange kMotorFrames{16, 19};

// A lamp's states (电灯, 温变电灯): 0 works, below 0 shorted, kLampBurnt open: switched open by
// the user or burnt out by the solver.
inline constexpr int kLampBurnt = 7;

struct KindInfo {
    const char* kind;     // Component::kind
    const char* id_word;  // the identifier before its running number
    bool new_ideal;       // a meter: a new record's identifier starts with "理想", a real one's not
    int counter_slot;     // index in component_type_counters (and hand_type_counters on the board)
    unsigned placed_on;   // surfaces whose component box places it (0: made only by a conversion)
    unsigned made_on;     // surfaces where it can exist at all
    // Surfaces where a drawing holds one of the kind at most: the placing code puts no second
    // there and no other step makes one, so the reader refuses a drawing with two.
    unsigned one_only;
    ValueRange state;
    ValueRange aux_state;
    ValueRange area_frame;   // frame_or_shape on the experiment area
    ValueRange board_shape;  // frame_or_shape on the board: the kind's symbol codes,
    ValueRange board_shape_more;  // in one or two runs
    // What a new record of a placed kind gets (init_component_record).
    const char* letters;  // label letters ("L", "HA"); "" labels it by its name
    int area_code;        // frame_or_shape on the experiment area, 0 = not set
    int board_code;       // frame_or_shape on the board: its first symbol code, 0 = not set

    constexpr bool holds_board_shape(int v) const { return board_shape.holds(v) || board_shape_more.holds(v); }
    constexpr bool holds_frame(Surface s, int v) const {
        return s == Surface::ExperimentArea ? area_frame.holds(v) : holds_board_shape(v);
    }
};

// Every kind, placeable ones first in the order of component_type_counters.
std::span<const KindInfo> all_kinds();
// The row of a kind text, or nullptr.
const KindInfo* find_kind(std::string_view kind);

// The one bound of running numbers: part identifiers of every kind on both surfaces and the
// board's wire ids, also those its junctions name. The reader refuses a larger number and a
// counter at the bound hands out none, so every drawing the program writes reads back. No real
// drawing comes near it.
inline constexpr int kMaxRunningNumber = 1000000;

// The running number of an identifier as the program gives it to a part of that kind: the
// kind's identifier word, for a meter with "理想" before it or without, and a number from 1 to
// kMaxRunningNumber without sign or leading zero ("理想电流表4" and "电流表4" are number 4 of a
// "流表双" and of a "流表单"). 0 for any other text, the empty one too: terminals, junctions and the
// diagram know a part only by its identifier, and the diagram its kind by the word.
int identifier_number(std::string_view id_name, const KindInfo& kind);

// The identifier a new part of the kind gets with that running number ("理想电流表3").
std::string new_identifier(const KindInfo& kind, int number);

// Whether n more numbers can be taken from a counter that stands at `counter`.
bool running_numbers_left(int counter, int n = 1);
// Advances a running-number counter by one. False, leaving it, when it stands at the bound.
bool take_running_number(int& counter);
// Advances the counter to the next number whose identifier for that kind no part of `parts`
// holds: a counter started again for a one-of-a-kind part, or a number a file gave another
// kind, never hands a second part the same identifier. False, leaving the counter, when the
// bound comes first.
bool take_free_identifier_number(const KindInfo& kind, const std::vector<Component>& parts, int& counter);
// Whether a part of the list other than `except` carries the identifier.
bool identifier_in_use(const std::vector<Component>& parts, std::string_view id_name,
                       const Component* except = nullptr);

// What the program says when a counter has reached the bound: "电阻的编号已经用到上限1000000，
// 无法再添加新的电阻。"; `what` is the thing numbered (an identifier word, or "导线").
std::string numbers_used_up_message(std::string_view what);
