// The diagram's own rules through the real driver, on experiment-area circuits with double-throw
// switches: which derived elements the build makes, what hangs below, and where it hung.
#include <gtest/gtest.h>

#include "circuit_fixture.h"
#include "diagram/builder/simplified_diagram.h"

TEST(DiagramRuleCircuits, DerivedElementsOfTheBuild) {
    using Texts = std::vector<std::string>;
    struct Case {
        const char* circuit;
        Texts codes;             // of the table, record 1 first
        Texts second_members;    // of record 2
        Texts floating;          // the ends the floating branches hang by
        Texts first_junction;    // the net where branch 1 hung (empty: no branch)
    } cases[] = {
        {"double_throw_bank", {"*", "≡", "β"}, {"双掷开关1○", "双掷开关2○"}, {}, {}},
        {"lamp_across_switch", {"*", "┿", "β"}, {"双掷开关1○", "电灯3∧"}, {}, {}},
        {"switch_free_branch", {"*", "!", "-"}, {"双掷开关1◎", "电灯1∧"}, {}, {}},
        // The loose ○ sides make the bank "/"; the shorted lamp hangs below, marked where it hung.
        {"bank_with_shorted_lamp", {"*", "/", "@", "-"}, {"双掷开关1○", "双掷开关2○"}, {"拟组件3∧"},
         {"电灯2∨", "电源1∨", "电灯3∧", "电灯3∨"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.circuit);
        const DiagramPlan plan = plan_of_circuit(c.circuit);
        EXPECT_EQ(plan.refusal, DiagramRefusal::None);
        EXPECT_EQ(plan.reduced.size(), 2u);
        EXPECT_EQ(table_codes(plan), c.codes);
        ASSERT_GE(plan.table.size(), 2u);
        EXPECT_EQ(plan.table[1].members, c.second_members);
        Texts floating;
        for (const FloatingBranch& f : plan.floating) floating.push_back(f.terminal);
        EXPECT_EQ(floating, c.floating);
        if (c.first_junction.empty()) {
            EXPECT_TRUE(plan.junction_nodes.empty());
        } else {
            ASSERT_FALSE(plan.junction_nodes.empty());
            EXPECT_EQ(plan.junction_nodes[0].terminals, c.first_junction);
        }
    }
}
