// Pairs of double-throw switches through the real driver and window: two switches bridged by a
// lamp between the nodes where their sides meet, and two switches side by side between the same
// three nodes; the derived elements the build makes, and a picture of the window to look at.
#include <gtest/gtest.h>

#include "circuit_window_pictures.h"
#include "diagram/builder/simplified_diagram.h"

namespace {

struct Case {
    const char* circuit;
    std::vector<std::string> codes;  // of the table, record 1 first
    std::vector<std::string> pair_members;  // of record 2, the pair's element
    double width, height;                   // of record 2
};

const Case kCases[] = {
    // S1○, S2○ and the lamp in one node, S1●, S2◎ and the lamp's other end in another (┤).
    {"bridged_two_switches", {"*", "┤"}, {"双掷开关1○", "电灯1∧", "双掷开关2●"}, 2.75, 3.125},
    // Each terminal of S1 meets one of S2 among other entries: one three-terminal element (〓),
    // which the rule around one element folds with L1 (γ) before L2 joins it in series.
    {"switches_side_by_side", {"*", "〓", "γ", "-"}, {"双掷开关1○", "双掷开关2●"}, 1.75, 2.375},
};

TEST(BridgedPairCircuits, DerivedElementsOfTheBuild) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.circuit);
        const DiagramPlan plan = plan_of_circuit(c.circuit);
        ASSERT_EQ(plan.refusal, DiagramRefusal::None);
        EXPECT_EQ(table_codes(plan), c.codes);
        ASSERT_GE(plan.table.size(), 2u);
        EXPECT_EQ(plan.table[1].members, c.pair_members);
        EXPECT_EQ(plan.table[1].orientations, (std::vector<std::string>{"左", "左"}));
        EXPECT_DOUBLE_EQ(plan.table[1].width, c.width);
        EXPECT_DOUBLE_EQ(plan.table[1].height, c.height);
    }
}

TEST(BridgedPairCircuits, WindowPictures) {
    std::vector<const char*> circuits;
    for (const Case& c : kCases) circuits.push_back(c.circuit);
    expect_window_pictures(circuits);
}

}  // namespace
