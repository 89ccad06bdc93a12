// The rules around pairs of three-terminal elements through the real driver and window, on classic
// two-switch circuits: the derived elements the build makes, and a picture of the window for a
// person to look at.
#include <gtest/gtest.h>

#include "circuit_window_pictures.h"
#include "diagram/builder/simplified_diagram.h"

namespace {

struct Case {
    const char* circuit;
    std::vector<std::string> codes;  // of the table, record 1 first
    std::vector<std::string> pair_members;  // of record 2, the element the pair rule made
    std::vector<std::string> pair_orientations;
    double width, height;  // of record 2
};

const Case kCases[] = {
    // Staircase switching: the outer terminals joined straight by two wires (η), the lamp in series.
    {"staircase_lamp", {"*", "η", "-"}, {"双掷开关1◎", "双掷开关2◎"}, {"左", "右"}, 3, 1.25},
    // Two switches choose L1 or L2 between them, L3 in series (ρ, outer terminals facing straight).
    {"two_switches_three_lamps", {"*", "ρ", "-"}, {"双掷开关1◎", "电灯2∧", "电灯1∧", "双掷开关2◎"}, {"左", "右"}, 4, 2.125},
    // A switch's outer terminals to the rheostat's ○ and slider: the rheostat's ● leads on (κ).
    {"switch_and_rheostat", {"*", "κ", "-"}, {"双掷开关1◎", "变阻器1●"}, {"左", "左"}, 2.75, 2.125},
};

TEST(PairRuleCircuits, DerivedElementsOfTheBuild) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.circuit);
        const DiagramPlan plan = plan_of_circuit(c.circuit);
        ASSERT_EQ(plan.refusal, DiagramRefusal::None);
        ASSERT_EQ(table_codes(plan), c.codes);
        const VirtualComponent& pair = plan.table[1];
        EXPECT_EQ(pair.members, c.pair_members);
        EXPECT_EQ(pair.orientations, c.pair_orientations);
        EXPECT_DOUBLE_EQ(pair.width, c.width);
        EXPECT_DOUBLE_EQ(pair.height, c.height);
        EXPECT_EQ(plan.sheet.steps.at(0).text, plan.table.back().name + "∧");
    }
}

TEST(PairRuleCircuits, WindowPictures) {
    std::vector<const char*> circuits;
    for (const Case& c : kCases) circuits.push_back(c.circuit);
    expect_window_pictures(circuits);
}

}  // namespace
