// Parallel double-throw switches joined into banks, and banks with loose terminals.
#include <gtest/gtest.h>

#include "diagram/graph/rules.h"
#include "graph_dump.h"

// Each case gives a fixture before the rule, the fixture expected after it, and the rule's result.
// The rule replaces switches whose ○, ◎ and ● terminals share nodes pair by pair with a new record
// of code ≡, named from the counter. A member is listed by the terminal that lies on the bank's ○
// side. When two banks join, widths add less half a unit and heights less a quarter: 2.5 + 2.5 −
// 0.5 = 4.5 and 2.25 + 2.25 − 0.25 = 4.25.
TEST(DoubleThrowBanks, JoinsParallelSwitches) {
    // In the three-switch case, one call makes both banks and still returns 1. Bank 拟组件2 is left
    // in the table, and only 拟组件3 stays in the nodes.
    const GraphRuleCase cases[] = {
        {"two switches terminal by terminal", R"(
            node 拟电源1∧ 双掷开关1○ 双掷开关2○
            node 双掷开关1◎ 双掷开关2◎ 电灯1∧
            node 双掷开关1● 双掷开关2● 电灯2∧
            node 电灯1∨ 电灯2∨ 拟电源1∨
            )" + kSupply + "counter 1",
         R"(
            node 拟电源1∧ 拟组件2○
            node 拟组件2◎ 电灯1∧
            node 拟组件2● 电灯2∧
            node 电灯1∨ 电灯2∨ 拟电源1∨
            )" + kSupply + R"(
            record 拟组件2 ≡ members 双掷开关1○ 双掷开关2○ orientations "" size 2.5 2.25
            counter 2)",
         1},
        {"crossed: the second switch's ● side lies on the bank's ○ side", R"(
            node 拟电源1∧ 双掷开关1○ 双掷开关2●
            node 双掷开关1◎ 双掷开关2◎ 电灯1∧
            node 双掷开关2○ 双掷开关1● 电灯2∧
            )" + kSupply + "counter 1",
         R"(
            node 拟电源1∧ 拟组件2○
            node 拟组件2◎ 电灯1∧
            node 拟组件2● 电灯2∧
            )" + kSupply + R"(
            record 拟组件2 ≡ members 双掷开关1○ 双掷开关2● orientations "" size 2.5 2.25
            counter 2)",
         1},
        {"three switches in two passes; the first bank stays in the table", R"(
            node 拟电源1∧ 双掷开关1○ 双掷开关2○ 变阻器3○
            node 双掷开关1◎ 双掷开关2◎ 变阻器3◎ 电灯1∧
            node 双掷开关1● 双掷开关2● 变阻器3● 电灯2∧
            )" + kSupply + "counter 1",
         R"(
            node 拟电源1∧ 拟组件3○
            node 拟组件3◎ 电灯1∧
            node 拟组件3● 电灯2∧
            )" + kSupply + R"(
            record 拟组件2 ≡ members 双掷开关1○ 双掷开关2○ orientations "" size 2.5 2.25
            record 拟组件3 ≡ members 双掷开关1○ 双掷开关2○ 变阻器3○ orientations "" size 3.5 3.25
            counter 3)",
         1},
        {"a real switch crossed with a bank turns the bank's members round", R"(
            node 拟电源1∧ 双掷开关1○ 拟组件2●
            node 双掷开关1◎ 拟组件2◎ 电灯1∧
            node 拟组件2○ 双掷开关1● 电灯2∧
            )" + kSupply + R"(
            record 拟组件2 ≡ members 双掷开关2○ 双掷开关3● orientations "" size 2.5 2.25
            counter 2)",
         R"(
            node 拟电源1∧ 拟组件3○
            node 拟组件3◎ 电灯1∧
            node 拟组件3● 电灯2∧
            )" + kSupply + R"(
            record 拟组件2 ≡ members 双掷开关2● 双掷开关3○ orientations "" size 2.5 2.25
            record 拟组件3 ≡ members 双掷开关1○ 双掷开关2● 双掷开关3○ orientations "" size 3.5 3.25
            counter 3)",
         1},
        {"two banks: widths add less half a unit", R"(
            node 拟电源1∧ 拟组件2○ 拟组件3○
            node 拟组件2◎ 拟组件3◎ 电灯1∧
            node 拟组件2● 拟组件3● 电灯2∧
            )" + kSupply + R"(
            record 拟组件2 ≡ members 双掷开关1○ 双掷开关2○ orientations "" size 2.5 2.25
            record 拟组件3 ≡ members 双掷开关3○ 双掷开关4○ orientations "" size 2.5 2.25
            counter 3)",
         R"(
            node 拟电源1∧ 拟组件4○
            node 拟组件4◎ 电灯1∧
            node 拟组件4● 电灯2∧
            )" + kSupply + R"(
            record 拟组件2 ≡ members 双掷开关1○ 双掷开关2○ orientations "" size 2.5 2.25
            record 拟组件3 ≡ members 双掷开关3○ 双掷开关4○ orientations "" size 2.5 2.25
            record 拟组件4 ≡ members 双掷开关1○ 双掷开关2○ 双掷开关3○ 双掷开关4○ orientations "" size 4.5 4.25
            counter 4)",
         1},
    };
    // expect_graph_rule runs the rule once on each parsed fixture and compares the whole dumped
    // graph, table records and counter included.
    for (const GraphRuleCase& c : cases) expect_graph_rule(reduce_double_throw_switch, c);
}

// An empty after-text means the graph must come out unchanged, with result 0. A bank needs all
// three terminal pairs to share nodes.
TEST(DoubleThrowBanks, NearMissesStayApart) {
    const GraphRuleCase cases[] = {
        {"outer terminals shared, middles apart", R"(
            node 拟电源1∧ 双掷开关1○ 双掷开关2○
            node 双掷开关1◎ 电灯1∧
            node 双掷开关2◎ 电灯2∧
            node 双掷开关1● 双掷开关2● 电灯3∧
            )" + kSupply + "counter 1", "", 0},
        {"middles and one outer pair only", R"(
            node 拟电源1∧ 双掷开关1○ 双掷开关2○
            node 双掷开关1◎ 双掷开关2◎ 电灯1∧
            node 双掷开关1● 电灯2∧
            node 双掷开关2● 电灯3∧
            )" + kSupply + "counter 1", "", 0},
        // A derived three-terminal element of another code keeps its own drawing: no bank takes it.
        {"an element across a switch is no bank member", R"(
            node 拟电源1∧ 双掷开关1○ 拟组件2○
            node 双掷开关1◎ 拟组件2◎ 电灯1∧
            node 双掷开关1● 拟组件2● 电灯2∧
            )" + kSupply + R"(
            record 拟组件2 ┿ members 双掷开关2○ 电灯3∧ orientations 左 size 1.5 2
            counter 2)", "", 0},
    };
    // The third case holds a record of code ┿ across the switch. The rule leaves it alone even
    // though every terminal pair is shared.
    for (const GraphRuleCase& c : cases) expect_graph_rule(reduce_double_throw_switch, c);
}

// A bank with an outer or middle node holding nothing else is turned into an end element with a
// new code. The result is still 1, and the members stay 双掷开关1○ 双掷开关2○ whatever the code. With no
// node loose, or all three loose, the bank keeps ≡.
TEST(DoubleThrowBanks, LooseTerminalsTurnTheBankIntoAnEnd) {
    // Two switches with their three shared nodes; `mid`, `first`, `second` are the other entries
    // of the ◎, ○ and ● nodes (empty: the bank's terminal is left alone there).
    struct Case {
        const char* name;
        const char* mid;
        const char* first;
        const char* second;
        // The expected node lines in full, empty nodes included, in the order the rule leaves
        // them.
        const char* nodes_after;
        // Written as "≡→code" followed by the record's tail; the code is cut out below and the
        // tail is appended as it stands.
        const char* record_after;
    } cases[] = {
        {"middle loose: \\", "", " 电灯1∧", " 电灯2∧", "node 电灯1∧ 拟组件2∧\nnode 电灯2∧ 拟组件2∨\nnode\n",
         "≡→\\ orientations 左 size 2.5 2.25"},
        {"○ loose: / to the left", " 电灯3∧", "", " 电灯2∧", "node\nnode 电灯2∧ 拟组件2∨\nnode 电灯3∧ 拟组件2∧\n",
         "≡→/ orientations 左 size 2.75 2.375"},
        {"● loose: / to the right", " 电灯3∧", " 电灯1∧", "", "node 电灯1∧ 拟组件2∨\nnode\nnode 电灯3∧ 拟组件2∧\n",
         "≡→/ orientations 右 size 2.75 2.375"},
        {"middle and ○ loose: ∴ to the right", "", "", " 电灯2∧", "node\nnode 电灯2∧ 拟组件2∧\nnode\n",
         "≡→∴ orientations 右 size 2.5 2.25"},
        {"middle and ● loose: ∴ to the left", "", " 电灯1∧", "", "node 电灯1∧ 拟组件2∧\nnode\nnode\n",
         "≡→∴ orientations 左 size 2.5 2.25"},
        {"both outer loose: ∵", " 电灯3∧", "", "", "node\nnode\nnode 电灯3∧ 拟组件2∧\n",
         "≡→∵ orientations 左 size 2.75 2.375"},
        {"none loose: stays a bank", " 电灯3∧", " 电灯1∧", " 电灯2∧",
         "node 电灯1∧ 拟组件2○\nnode 电灯2∧ 拟组件2●\nnode 电灯3∧ 拟组件2◎\n", "≡→≡ orientations \"\" size 2.5 2.25"},
        {"all loose: stays a bank", "", "", "", "node 拟组件2○\nnode 拟组件2●\nnode 拟组件2◎\n",
         "≡→≡ orientations \"\" size 2.5 2.25"},
    };
    for (const Case& c : cases) {
        // Each non-empty entry starts with a space, so an empty one gives a bare "node" line. The
        // nodes come in the order ○, ●, ◎.
        const std::string before = std::string("node") + c.first + " 双掷开关1○ 双掷开关2○\nnode" + c.second +
                                   " 双掷开关1● 双掷开关2●\nnode" + c.mid + " 双掷开关1◎ 双掷开关2◎\n" + kSupply +
                                   "counter 1\n";
        const std::string record = c.record_after;
        const std::string code = record.substr(record.find("→") + 3, record.find(' ') - record.find("→") - 3);
        const std::string after = std::string(c.nodes_after) + kSupply + "record 拟组件2 " + code +
                                  " members 双掷开关1○ 双掷开关2○" + record.substr(record.find(' ')) + "\ncounter 2\n";
        expect_graph_rule(reduce_double_throw_switch, {c.name, before, after, 1});
    }
}
