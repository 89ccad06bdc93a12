// The rules around one three-terminal element through the real driver and window, on circuits of
// a double-throw switch or a rheostat used at all three terminals: the derived elements the build
// makes, and a picture of the window for a person to look at.
#include <gtest/gtest.h>

#include "circuit_window_pictures.h"
#include "diagram/builder/simplified_diagram.h"

namespace {

struct Case {
    const char* circuit;
    std::vector<std::string> codes;  // of the table, record 1 first
    std::vector<std::string> top_members;
    double width, height;            // of the element above the supply
};

const Case kCases[] = {
    // Two lamps meet again at the supply: the partners of both outer terminals meet (β).
    {"double_throw_two_lamps", {"*", "β"}, {"双掷开关1◎", "电灯1∨", "电灯2∧"}, 3.75, 1.25},
    // The lamp between the slider and one end, the supply across the ends (ε).
    {"potentiometer_divider", {"*", "ε"}, {"变阻器1○", "电灯1∧"}, 2.5, 2},
    // A lamp from the slider to each end, the supply across the ends (☆).
    {"rheostat_lamps_from_slider", {"*", "☆"}, {"变阻器1○", "电灯1∨", "电灯2∧"}, 3.5, 2},
};

TEST(SingleRuleCircuits, DerivedElementsOfTheBuild) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.circuit);
        const DiagramPlan plan = plan_of_circuit(c.circuit);
        ASSERT_EQ(plan.refusal, DiagramRefusal::None);
        EXPECT_EQ(table_codes(plan), c.codes);
        const VirtualComponent& top = plan.table.back();
        EXPECT_EQ(top.members, c.top_members);
        EXPECT_DOUBLE_EQ(top.width, c.width);
        EXPECT_DOUBLE_EQ(top.height, c.height);
        EXPECT_EQ(plan.sheet.steps.at(0).text, top.name + "∧");
    }
}

TEST(SingleRuleCircuits, WindowPictures) {
    std::vector<const char*> circuits;
    for (const Case& c : kCases) circuits.push_back(c.circuit);
    expect_window_pictures(circuits);
}

}  // namespace
