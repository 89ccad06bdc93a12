// Which symbol picture and label place each component gets, over kind, case, flags, state,
// end mark, third-lead side, orientation, source and multimeter position.
#include <gtest/gtest.h>

#include "diagram/symbols/symbol_selection.h"

namespace {

// One case for choose_symbol: the component's name, its end mark and the other facts, with the
// SymbolChoice it should get. The name goes through symbol_kind_of, not a SymbolKind, so each row
// also tests the name lookup.
struct Row {
    const char* name;
    const char* mark;
    int state;
    int case_no;
    int flag;
    int second_flag;
    int third_lead;
    const char* orientation;
    // Diodes take one picture per surface, kArea or kBoard. A diode on kNoSurface gets its label
    // only.
    Surface source;
    // The experiment's selector position. It alone picks a multimeter's picture, and the
    // multimeter's own state is ignored.
    int multimeter;
    SymbolChoice expected;
};

// Short aliases so that each row fits on one line.
constexpr Surface kArea = Surface::ExperimentArea, kBoard = Surface::Board;
constexpr Surface kNoSurface = static_cast<Surface>(0);  // a value outside the enumeration draws no picture
// The default SymbolChoice. Rows use it where the component gets neither label nor picture.
constexpr SymbolChoice kNone{};
// Each helper fills the choice as {label, label right of lead, label offset, picture index}. pic
// has a label shifted by d, unlabelled has none, right_of_lead puts the label right of the third
// lead, and label_only has index -1, so a label with no picture.
constexpr SymbolChoice pic(int index, int d = 0) { return {true, false, d, index}; }
constexpr SymbolChoice unlabelled(int index) { return {false, false, 0, index}; }
constexpr SymbolChoice right_of_lead(int index) { return {true, true, 0, index}; }
constexpr SymbolChoice label_only(int d = 0) { return {true, false, d, -1}; }

// Copies each row into a SymbolFacts and compares choose_symbol's answer with the expected one.
// EXPECT_EQ keeps going after a mismatch, so one run reports every failing row, not just the
// first.
void check(const Row* rows, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const Row& r = rows[i];
        SymbolFacts f;
        // A name that starts with no kind's words gives SymbolKind::None. The 接线柱 rows rely on
        // this and expect kNone.
        f.kind = symbol_kind_of(r.name);
        f.end_mark = r.mark;
        f.state = r.state;
        f.case_no = r.case_no;
        f.flag = r.flag;
        f.second_flag = r.second_flag;
        f.third_lead = r.third_lead;
        f.orientation = r.orientation;
        f.diagram_source = r.source;
        f.multimeter_state = r.multimeter;
        const SymbolChoice got = choose_symbol(f);
        // The message names the row index and its inputs, then the fields of the choice actually
        // made, so a failure shows which input got which index, label and offset.
        EXPECT_EQ(got, r.expected) << "row " << i << ": " << r.name << r.mark << " S" << r.state << " case " << r.case_no
                                   << " f" << r.flag << " s" << r.second_flag << " lead " << r.third_lead << " "
                                   << r.orientation << " -> index " << got.index << " label " << got.label << " d "
                                   << got.label_offset << " right " << got.label_right_of_lead;
    }
}

}  // namespace

// A name can begin with another kind's words. 电阻箱 must give ResistanceBox though it starts with
// Resistor's 电阻, 温变电灯 gives Lamp, and 电热烧瓶 gives Resistor. The 理想 prefix keeps the meter's kind. A
// lone 电 and the empty name give None.
TEST(SymbolSelection, KindsAreTestedInOrderByTheirLeadingWords) {
    const std::pair<const char*, SymbolKind> rows[] = {
        {"电源1∧", SymbolKind::Supply},          {"开关2∨", SymbolKind::Switch},
        {"双掷1○", SymbolKind::DoubleThrow},     {"电灯3∧", SymbolKind::Lamp},
        {"温变电灯1∧", SymbolKind::Lamp},        {"电铃1∧", SymbolKind::Bell},
        {"电阻3∧", SymbolKind::Resistor},        {"电阻箱1∧", SymbolKind::ResistanceBox},
        {"电热烧瓶1∨", SymbolKind::Resistor},    {"变阻器2●", SymbolKind::Rheostat},
        {"电动机1∧", SymbolKind::Motor},         {"电流计1∧", SymbolKind::Galvanometer},
        {"理想电流计1∧", SymbolKind::Galvanometer}, {"电流表1∧", SymbolKind::Ammeter},
        {"理想电流表2∧", SymbolKind::Ammeter},   {"电压表1∨", SymbolKind::Voltmeter},
        {"理想电压表1∨", SymbolKind::Voltmeter}, {"多用表1∧", SymbolKind::Multimeter},
        {"二极管1∧", SymbolKind::Diode},         {"接线柱1∧", SymbolKind::None},
        {"电", SymbolKind::None},                {"", SymbolKind::None},
    };
    // Each pair is checked on its own, and a failure prints the name that went wrong.
    for (auto [name, kind] : rows) EXPECT_EQ(symbol_kind_of(name), kind) << name;
}

// The supply draws without a label, one picture per end mark, and ○ gets nothing. A switch in
// state 2 keeps only its label. The lamp picture stays 31 whatever the state, third lead or
// source. The multimeter selector runs 0..20, with 0 shown like 1, and -1 or 21 fall back to label
// only.
TEST(SymbolSelection, TwoTerminalKindsByStateEndMarkSourceAndSelector) {
    const Row rows[] = {
        {"电源1", "∧", 0, 0, 0, 0, 0, "", kArea, 0, unlabelled(0)},
        {"电源1", "∨", 0, 0, 0, 0, 0, "", kArea, 0, unlabelled(1)},
        {"电源1", "○", 0, 0, 0, 0, 0, "", kArea, 0, kNone},
        {"开关1", "∧", 0, 0, 0, 0, 0, "", kArea, 0, pic(2)},
        {"开关1", "∨", 1, 0, 0, 0, 0, "", kArea, 0, pic(3)},
        {"开关1", "∧", 2, 0, 0, 0, 0, "", kArea, 0, label_only()},
        {"电灯1", "∨", 0, 0, 0, 0, 0, "", kArea, 0, pic(31)},
        {"温变电灯1", "∧", 7, 0, 0, 0, 1, "", kBoard, 0, pic(31)},
        {"电铃1", "∧", 0, 0, 0, 0, 0, "", kArea, 0, pic(32)},
        {"电阻1", "∨", 0, 0, 0, 0, 0, "", kArea, 0, pic(33)},
        {"电热烧瓶1", "∧", 0, 0, 0, 0, 0, "", kArea, 0, pic(33)},
        {"电阻箱1", "∧", 0, 0, 0, 0, 0, "", kArea, 0, pic(34)},
        {"电动机1", "∨", 0, 0, 0, 0, 0, "", kArea, 0, pic(44)},
        {"电流计1", "∧", 0, 0, 0, 0, 0, "", kArea, 0, pic(45)},
        {"理想电流计1", "∨", 0, 0, 0, 0, 0, "", kArea, 0, pic(46)},
        {"电流表1", "∧", 0, 0, 0, 0, 0, "", kArea, 0, pic(47)},
        {"理想电流表1", "∨", 0, 0, 0, 0, 0, "", kArea, 0, pic(48)},
        {"电压表1", "∧", 0, 0, 0, 0, 0, "", kArea, 0, pic(49)},
        {"电压表1", "∨", 0, 0, 0, 0, 0, "", kArea, 0, pic(50)},
        {"电压表1", "◎", 0, 0, 0, 0, 0, "", kArea, 0, label_only()},
        // The multimeter follows the experiment's selector, whatever its own state.
        {"多用表1", "∧", 5, 0, 0, 0, 0, "", kArea, 1, pic(51)},
        {"多用表1", "∨", 0, 0, 0, 0, 0, "", kArea, 1, pic(52)},
        {"多用表1", "∧", 0, 0, 0, 0, 0, "", kArea, 2, pic(53)},
        {"多用表1", "∨", 0, 0, 0, 0, 0, "", kArea, 4, pic(54)},
        {"多用表1", "∧", 0, 0, 0, 0, 0, "", kArea, 6, pic(53)},
        {"多用表1", "∧", 0, 0, 0, 0, 0, "", kArea, 7, pic(49)},
        {"多用表1", "∨", 0, 0, 0, 0, 0, "", kArea, 12, pic(50)},
        {"多用表1", "∧", 0, 0, 0, 0, 0, "", kArea, 16, pic(49)},
        {"多用表1", "∧", 0, 0, 0, 0, 0, "", kArea, 17, pic(47)},
        {"多用表1", "∨", 0, 0, 0, 0, 0, "", kArea, 18, pic(48)},
        {"多用表1", "∧", 0, 0, 0, 0, 0, "", kArea, 20, pic(47)},
        // Selector 0 shows as position 1, as on the experiment area.
        {"多用表1", "∧", 0, 0, 0, 0, 0, "", kArea, 0, pic(51)},
        {"多用表1", "∨", 0, 0, 0, 0, 0, "", kBoard, 0, pic(52)},
        {"多用表1", "∧", 0, 0, 0, 0, 0, "", kArea, -1, label_only()},
        {"多用表1", "∧", 0, 0, 0, 0, 0, "", kArea, 21, label_only()},
        {"二极管1", "∧", 0, 0, 0, 0, 0, "", kArea, 0, pic(55)},
        {"二极管1", "∨", 0, 0, 0, 0, 0, "", kArea, 0, pic(56)},
        {"二极管1", "∧", 0, 0, 0, 0, 0, "", kBoard, 0, pic(57)},
        {"二极管1", "∨", 0, 0, 0, 0, 0, "", kBoard, 0, pic(58)},
        {"二极管1", "∧", 0, 0, 0, 0, 0, "", kNoSurface, 0, label_only()},
        {"接线柱1", "∧", 0, 0, 0, 0, 0, "", kArea, 0, kNone},
    };
    // std::size gives the row count from the array itself, so adding a row needs no other change.
    check(rows, std::size(rows));
}

// The case number picks the table. In case 0 the third lead chooses the layout: 0 puts the label
// right of the lead, 1 shifts it by 10, and other values such as 2 or -1 give kNone. Inside a
// layout, state 0 or 2 gives 4. State 1 with 左 or 3 with 右 gives 5, the mirrored pairs give 6, and
// an empty orientation or state 4 gives index -1.
TEST(SymbolSelection, DoubleThrowSwitchByCaseFlagStateAndSides) {
    const Row rows[] = {
        // Case 0: the middle lead up (label right of it) or down (label shifted 10).
        {"双掷1", "○", 0, 0, 0, 0, 0, "左", kArea, 0, right_of_lead(4)},
        {"双掷1", "○", 2, 0, 0, 0, 0, "右", kArea, 0, right_of_lead(4)},
        {"双掷1", "○", 1, 0, 0, 0, 0, "左", kArea, 0, right_of_lead(5)},
        {"双掷1", "●", 3, 0, 0, 0, 0, "右", kArea, 0, right_of_lead(5)},
        {"双掷1", "○", 1, 0, 0, 0, 0, "右", kArea, 0, right_of_lead(6)},
        {"双掷1", "○", 3, 0, 0, 0, 0, "左", kArea, 0, right_of_lead(6)},
        {"双掷1", "○", 1, 0, 0, 0, 0, "", kArea, 0, right_of_lead(-1)},
        {"双掷1", "○", 4, 0, 0, 0, 0, "左", kArea, 0, right_of_lead(-1)},
        {"双掷1", "○", 0, 0, 0, 0, 1, "左", kArea, 0, pic(7, 10)},
        {"双掷1", "○", 1, 0, 0, 0, 1, "左", kArea, 0, pic(8, 10)},
        {"双掷1", "○", 3, 0, 0, 0, 1, "右", kArea, 0, pic(8, 10)},
        {"双掷1", "○", 1, 0, 0, 0, 1, "右", kArea, 0, pic(9, 10)},
        {"双掷1", "○", 3, 0, 0, 0, 1, "左", kArea, 0, pic(9, 10)},
        {"双掷1", "○", 1, 0, 0, 0, 2, "左", kArea, 0, kNone},
        {"双掷1", "○", 0, 0, 0, 0, -1, "左", kArea, 0, kNone},
        // Case 1: all three terminals in one node.
        {"双掷1", "∧", 0, 1, 0, 0, 0, "", kArea, 0, pic(10)},
        {"双掷1", "∧", 1, 1, 0, 0, 0, "", kArea, 0, pic(11)},
        {"双掷1", "∨", 3, 1, 0, 0, 0, "", kArea, 0, pic(12)},
        {"双掷1", "∨", 5, 1, 0, 0, 0, "", kArea, 0, label_only()},
        // Case 2 by end mark and flag.
        {"双掷1", "∧", 2, 2, 1, 0, 0, "", kArea, 0, pic(13)},
        {"双掷1", "∧", 1, 2, 1, 0, 0, "", kArea, 0, pic(14)},
        {"双掷1", "∧", 3, 2, 0, 0, 0, "", kArea, 0, pic(14)},
        {"双掷1", "∧", 1, 2, 0, 0, 0, "", kArea, 0, pic(15)},
        {"双掷1", "∧", 3, 2, 1, 0, 0, "", kArea, 0, pic(15)},
        {"双掷1", "∨", 0, 2, 0, 0, 0, "", kArea, 0, pic(16)},
        {"双掷1", "∨", 1, 2, 1, 0, 0, "", kArea, 0, pic(17)},
        {"双掷1", "∨", 3, 2, 1, 0, 0, "", kArea, 0, pic(18)},
        {"双掷1", "○", 1, 2, 1, 0, 0, "", kArea, 0, label_only()},
        // Case 3: open or any other state.
        {"双掷1", "∧", 0, 3, 0, 0, 0, "", kArea, 0, pic(19)},
        {"双掷1", "∧", 3, 3, 0, 0, 0, "", kArea, 0, pic(20)},
        {"双掷1", "∨", 2, 3, 0, 0, 0, "", kArea, 0, pic(21)},
        {"双掷1", "∨", 1, 3, 0, 0, 0, "", kArea, 0, pic(22)},
        {"双掷1", "●", 1, 3, 0, 0, 0, "", kArea, 0, label_only()},
        // Case 4: the changeover picture by flag, label shifted 10.
        {"双掷1", "∧", 0, 4, 1, 0, 0, "", kArea, 0, pic(4, 10)},
        {"双掷1", "∧", 1, 4, 1, 0, 0, "", kArea, 0, pic(5, 10)},
        {"双掷1", "∨", 3, 4, 0, 0, 0, "", kArea, 0, pic(5, 10)},
        {"双掷1", "∧", 1, 4, 0, 0, 0, "", kArea, 0, pic(6, 10)},
        {"双掷1", "∧", 3, 4, 1, 0, 0, "", kArea, 0, pic(6, 10)},
        // Case 5 by end mark and second flag.
        {"双掷1", "∧", 0, 5, 0, 1, 0, "", kArea, 0, pic(23)},
        {"双掷1", "∧", 1, 5, 0, 0, 0, "", kArea, 0, pic(24)},
        {"双掷1", "∧", 3, 5, 0, 1, 0, "", kArea, 0, pic(24)},
        {"双掷1", "∧", 1, 5, 0, 1, 0, "", kArea, 0, pic(25)},
        {"双掷1", "∧", 3, 5, 0, 0, 0, "", kArea, 0, pic(25)},
        {"双掷1", "∨", 2, 5, 0, 0, 0, "", kArea, 0, pic(26)},
        {"双掷1", "∨", 1, 5, 1, 0, 0, "", kArea, 0, pic(27)},
        {"双掷1", "∨", 1, 5, 0, 1, 0, "", kArea, 0, pic(28)},
        // Case 6: open or any other state.
        {"双掷1", "∧", 0, 6, 0, 0, 0, "", kArea, 0, pic(29)},
        {"双掷1", "∧", 1, 6, 0, 0, 0, "", kArea, 0, pic(30)},
        {"双掷1", "∨", 3, 6, 0, 0, 1, "", kArea, 0, pic(30)},
        // A case outside 0..6 has no row: neither label nor picture.
        {"双掷1", "∧", 0, 7, 0, 0, 0, "", kArea, 0, kNone},
    };
    // Same check as above. Cases 2, 4 and 5 reverse the picture when state 3 replaces state 1 and
    // the flag flips: for example, case 2 with ∧, state 1 and flag 1 gives 14, and so does state 3
    // with flag 0.
    check(rows, std::size(rows));
}

// Case 0 goes by the third lead. 0 gives 35 with its label shifted 14, 1 gives 36 shifted 2, and 3
// gives kNone. Case 4 is always 35 whatever the end mark, flag or lead. Cases 5 and 6 share 42 for
// ∧ and 43 for ∨, and ◎ keeps only the label.
TEST(SymbolSelection, RheostatByCaseEndMarkAndThirdLead) {
    const Row rows[] = {
        {"变阻器1", "○", 0, 0, 0, 0, 0, "左", kArea, 0, pic(35, 14)},
        {"变阻器1", "○", 0, 0, 0, 0, 1, "右", kArea, 0, pic(36, 2)},
        {"变阻器1", "○", 0, 0, 0, 0, 3, "左", kArea, 0, kNone},
        {"变阻器1", "∧", 0, 1, 0, 0, 0, "", kArea, 0, pic(37)},
        {"变阻器1", "∧", 0, 2, 1, 0, 0, "", kArea, 0, pic(38)},
        {"变阻器1", "∨", 0, 2, 0, 0, 0, "", kArea, 0, pic(39)},
        {"变阻器1", "∧", 0, 3, 0, 0, 0, "", kArea, 0, pic(40)},
        {"变阻器1", "∨", 0, 3, 0, 0, 0, "", kArea, 0, pic(41)},
        {"变阻器1", "∧", 0, 4, 1, 0, 1, "", kArea, 0, pic(35)},
        {"变阻器1", "∨", 0, 4, 0, 0, 0, "", kArea, 0, pic(35)},
        {"变阻器1", "○", 0, 4, 0, 0, 0, "", kArea, 0, pic(35)},
        {"变阻器1", "∧", 0, 5, 0, 1, 0, "", kArea, 0, pic(42)},
        {"变阻器1", "∨", 0, 5, 0, 0, 0, "", kArea, 0, pic(43)},
        {"变阻器1", "∧", 0, 6, 0, 0, 0, "", kArea, 0, pic(42)},
        {"变阻器1", "∨", 0, 6, 0, 0, 0, "", kArea, 0, pic(43)},
        {"变阻器1", "◎", 0, 6, 0, 0, 0, "", kArea, 0, label_only()},
        {"变阻器1", "∧", 0, -1, 0, 0, 0, "", kArea, 0, kNone},
    };
    // A case of -1 lies outside every table and gets neither label nor picture.
    check(rows, std::size(rows));
}
