/*
 * Checks the starting record that init_component_record fills in for a newly placed component. It
 * covers per-kind values and frame codes on both surfaces, the running number in the label, the
 * meter zero angle drawn from a fixed set, the multimeter's lead tips, the bench's preset values
 * and the temperature-lamp flag set in the model. Each test builds a fresh Component and reads its
 * fields back. The list of existing components passed in is what label numbering counts against.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "editor_fixture.h"

namespace {
// One row of expected starting values; area_code and board_code are the frame_or_shape expected on
// the experiment area and on the board respectively, while every other field must match on both
// surfaces.
struct KindCase {
    const char* kind;
    const char* id_name;
    const char* display_name;
    int state, aux_state;
    // emf is compared with emf_or_zero_angle, so for the meters it holds the zero angle 230.8
    // rather than an electromotive force.
    double emf, resistance, rated_current, rated_voltage, power;
    int area_code, board_code;
};

// Starting values of every kind placed first on an empty area (running number 1).
const KindCase kKinds[] = {
    {"电源", "电源1", "电源", 4, 0, 6.0, 0, 0, 0, 0, 28, 1},
    {"开关", "开关1", "S1", 0, 0, 0, 0, 0, 0, 0, 3, 5},
    {"双掷", "双掷开关1", "S1", 0, 0, 0, 0, 0, 0, 0, 35, 9},
    {"电灯", "电灯1", "L1", 0, 0, 0, 10.0, 0, 6.0, 0, 5, 21},
    {"温变电灯", "温变电灯1", "L1", 0, 0, 0, 10.0, 0, 6.0, 10.0, 61, 21},
    {"电铃", "电铃1", "HA1", 0, 0, 0, 5.0, 0, 3.0, 0, 39, 23},
    {"电阻", "电阻1", "R1", 0, 0, 0, 5.0, 0, 0, 0, 13, 25},
    {"电阻箱", "电阻箱1", "R1", 0, 0, 0, 10.0, 0, 0, 0, 33, 27},
    {"变阻器", "变阻器1", "R1", 50, 0, 0, 50.0, 0, 0, 0, 14, 29},
    {"电动机", "电动机1", "M1", 0, 0, 0, 18.0, 0, 6.0, 2.0, 16, 33},
    {"流表双", "理想电流表1", "A1", 0, 1, 230.8, 0, 3.0, 0, 0, 23, 39},
    {"压表双", "理想电压表1", "V1", 0, 1, 230.8, 0, 0, 15.0, 0, 24, 43},
    {"流计单", "理想电流计1", "G1", 0, 1, 230.8, 0, 0.003, 0, 0, 20, 35},
    {"二极管", "二极管1", "D1", 0, 0, 0, 0, 0, 0, 0, 40, 47},
    {"接线柱", "接线柱1", "接线柱1", 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {"电热烧瓶", "电热烧瓶1", "R1", 0, 0, 0, 5.0, 0, 0, 20.0, 70, 0},
};

class NewComponentTest : public EditorTest {};

// Every row is placed with an empty list, running number 1, at (30, 40) on each surface in turn,
// so a kind that reads its surface wrongly fails only on one of the two passes.
TEST_F(NewComponentTest, EveryKindGetsItsStartingValues) {
    for (const KindCase& k : kKinds) {
        for (Surface surface : {Surface::ExperimentArea, Surface::Board}) {
            Component c;
            init_component_record(k.kind, {}, surface, 1, 30, 40, c);
            // The trace names the kind and the surface, so a failing expectation shows which of
            // the 32 passes produced it.
            SCOPED_TRACE(std::string(k.kind) + (surface == Surface::ExperimentArea ? " on the area" : " on the board"));
            EXPECT_EQ(c.id_name, k.id_name);
            EXPECT_EQ(c.kind, k.kind);
            EXPECT_EQ(c.display_name, k.display_name);
            EXPECT_EQ(c.state, k.state);
            EXPECT_EQ(c.aux_state, k.aux_state);
            EXPECT_DOUBLE_EQ(c.emf_or_zero_angle, k.emf);
            EXPECT_DOUBLE_EQ(c.resistance, k.resistance);
            EXPECT_DOUBLE_EQ(c.rated_current_or_range, k.rated_current);
            EXPECT_DOUBLE_EQ(c.rated_voltage_or_range, k.rated_voltage);
            EXPECT_DOUBLE_EQ(c.power_temperature_or_angle, k.power);
            EXPECT_EQ(c.frame_or_shape, surface == Surface::ExperimentArea ? k.area_code : k.board_code);
            EXPECT_EQ(c.x, 30);
            EXPECT_EQ(c.y, 40);
            const std::string label = k.display_name;
            // A label counts as single-byte only when every byte has its high bit clear, e.g. "S1"
            // expects 1, while a UTF-8 Chinese label such as "接线柱1" expects 0.
            const bool ascii = std::all_of(label.begin(), label.end(), [](char ch) { return (ch & 0x80) == 0; });
            EXPECT_EQ(c.name_is_single_byte, ascii ? 1 : 0);
        }
    }
}

// The next label number is one more than the highest number already used under the same letters,
// counted across kinds that share a letter and across names typed by the user.
TEST_F(NewComponentTest, LabelLettersAreNumberedAcrossKindsAndTypedNames) {
    struct Case {
        std::vector<std::string> existing;
        const char* kind;
        const char* expected;
    };
    // "Rx" has no digits and counts as 0, "r9" differs in case and is ignored, and "H9" does not
    // share the letters "HA", so each yields number 1 or follows only matching labels.
    const Case cases[] = {
        {{"L1"}, "温变电灯", "L2"},             // lamps share "L"
        {{"R12", "R1"}, "电阻", "R13"},          // a typed name raises the next number
        {{"Rx"}, "电阻", "R1"},                   // no number counts as 0
        {{"R3", "L7"}, "电阻测试", "R4"},        // bench, box, rheostat, flask all draw from "R"
        {{"r9"}, "电阻", "R1"},                   // case counts
        {{"HA2", "H9"}, "电铃", "HA3"},
        {{"S4"}, "双掷", "S5"},
    };
    // Existing components carry only a display_name, which is all the numbering reads here.
    for (const Case& c : cases) {
        std::vector<Component> list;
        for (const std::string& name : c.existing) {
            Component other;
            other.display_name = name;
            list.push_back(other);
        }
        Component r;
        init_component_record(c.kind, list, Surface::ExperimentArea, 1, 0, 0, r);
        EXPECT_EQ(r.display_name, c.expected) << c.kind;
    }
}

// The exact zero angle 230.8 is checked in kKinds; here manual zeroing is on, and each of 40 new
// ammeters must land on one of the eight listed angles, compared within 1e-7 since the values are
// doubles.
TEST_F(NewComponentTest, MeterZeroAngleIsExactUnlessManualZeroing) {
    const std::vector<double> allowed{226.6, 228.4, 227.8, 233.2, 229.6, 232.6, 233.8, 234.4};
    model().manual_zeroing = 1;
    for (int round = 0; round < 40; ++round) {
        Component c;
        init_component_record("流表双", {}, Surface::ExperimentArea, 1, 0, 0, c);
        const bool found = std::any_of(allowed.begin(), allowed.end(),
                                       [&](double a) { return std::fabs(a - c.emf_or_zero_angle) < 1e-7; });
        EXPECT_TRUE(found) << c.emf_or_zero_angle;
    }
}

// Placed at (100, 50), the lead tips sit at offsets (-1, +348) and (+77, +348), giving (99, 398)
// and (177, 398); each of 30 placements must also draw its zero angle from the five listed values.
TEST_F(NewComponentTest, MultimeterStartsOffZeroWithTipsBelowIt) {
    const std::vector<double> allowed{222.6, 222.0, 227.4, 223.8, 226.8};
    for (int round = 0; round < 30; ++round) {
        Component c;
        init_component_record("多用表", {}, Surface::ExperimentArea, 1, 100, 50, c);
        EXPECT_EQ(c.id_name, "多用表1");
        EXPECT_EQ(c.display_name, "多用表1");
        EXPECT_EQ(c.state, 1);
        EXPECT_DOUBLE_EQ(c.resistance, 90.0);
        EXPECT_TRUE(std::any_of(allowed.begin(), allowed.end(),
                                [&](double a) { return std::fabs(a - c.emf_or_zero_angle) < 1e-7; }));
        EXPECT_EQ((Point{c.probe1_x, c.probe1_y}), (Point{99, 398}));
        EXPECT_EQ((Point{c.probe2_x, c.probe2_y}), (Point{177, 398}));
        // A new multimeter has no reading yet, so its measured resistance starts at the overflow
        // sentinel.
        EXPECT_DOUBLE_EQ(c.measured_resistance, kOverflowSentinel);
    }
}

// The bench starts with clip positions 106 and 428, a resistance near 63.662, a current range of
// 0.1, a voltage range of 50 and hidden parameters.
TEST_F(NewComponentTest, BenchAndTemperatureLamp) {
    Component bench;
    init_component_record("电阻测试", {}, Surface::ExperimentArea, 1, 0, 0, bench);
    EXPECT_EQ(bench.state, 106);
    EXPECT_EQ(bench.aux_state, 428);
    EXPECT_NEAR(bench.resistance, 63.662, 1e-3);
    EXPECT_DOUBLE_EQ(bench.rated_current_or_range, 0.1);
    EXPECT_DOUBLE_EQ(bench.rated_voltage_or_range, 50.0);
    EXPECT_DOUBLE_EQ(bench.emf_or_zero_angle, 1.0);
    EXPECT_EQ(bench.params_hidden, 1);

    // The fresh fixture starts with the flag cleared; placing a temperature lamp is what sets it.
    EXPECT_EQ(model().temperature_lamp_present, 0);
    Component lamp;
    init_component_record("温变电灯", {}, Surface::ExperimentArea, 1, 0, 0, lamp);
    EXPECT_EQ(model().temperature_lamp_present, 1);
}
}  // namespace
