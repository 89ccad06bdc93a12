// Shorted elements, free branches at a node and free-ended branches at three-terminal elements.
#include <gtest/gtest.h>

#include "diagram/graph/rules.h"
#include "graph_dump.h"

TEST(ShortedElement, BothEndsInOneNode) {
    // An element whose ∧ and ∨ share a node becomes an '@' record holding only its ∧ end. The new
    // entry takes the place of whichever of its two entries comes first in that node, and the
    // other goes. So 拟电源1∧ 电灯1∧ 电灯2∧ 电灯1∨ becomes 拟电源1∧ 拟组件2∧ 电灯2∧.
    const GraphRuleCase cases[] = {
        {"a lamp wired across itself", R"(
            node 拟电源1∧ 电灯1∧ 电灯2∧ 电灯1∨
            node 电灯2∨ 拟电源1∨
            )" + kSupply + "counter 1",
         R"(
            node 拟电源1∧ 拟组件2∧ 电灯2∧
            node 电灯2∨ 拟电源1∨
            )" + kSupply + R"(
            record 拟组件2 @ members 电灯1∧ orientations "" size 1.25 1.125
            counter 2)",
         1},
        {"two shorted elements in one call, a derived one keeps its size", R"(
            node 拟电源1∧ 电灯1∨ 电灯1∧
            node 拟组件2∧ 拟电源1∨ 拟组件2∨
            )" + kSupply + R"(
            record 拟组件2 - members 电灯3∧ 电灯4∧ orientations "" size 2 1
            counter 2)",
         R"(
            node 拟电源1∧ 拟组件3∧
            node 拟组件4∧ 拟电源1∨
            )" + kSupply + R"(
            record 拟组件2 - members 电灯3∧ 电灯4∧ orientations "" size 2 1
            record 拟组件3 @ members 电灯1∧ orientations "" size 1.25 1.125
            record 拟组件4 @ members 拟组件2∧ orientations "" size 2.25 1.125
            counter 4)",
         1},
    };
    // In the second case both shorts are taken in one call, named 拟组件3 and 拟组件4 in node order,
    // while the counter goes from 2 to 4. The shorted derived 拟组件2 keeps its record in the table.
    // Its width 2 shows up as 2.25 in the new record, where the lamp's record gets 1.25.
    for (const GraphRuleCase& c : cases) expect_graph_rule(reduce_shorted_element, c);
    // Each miss expects no change and a count of 0. A switch whose three terminals share one node
    // is not taken, because none of its entries is an ∧ or ∨ end.
    const GraphRuleCase misses[] = {
        {"the supply group is never taken", "node 拟电源1∧ 拟电源1∨\n" + kSupply + "counter 1", "", 0},
        {"ends in different nodes", "node 拟电源1∧ 电灯1∧\nnode 电灯1∨ 拟电源1∨\n" + kSupply + "counter 1", "", 0},
        {"a three-terminal element has no ∧ or ∨", "node 双掷开关1○ 双掷开关1● 双掷开关1◎\n" + kSupply + "counter 1", "",
         0},
    };
    for (const GraphRuleCase& c : misses) expect_graph_rule(reduce_shorted_element, c);
}

TEST(FreeBranchesAtNode, GathersFreeEndedBranches) {
    // A branch counts as free here when its other end is alone in its node. The two lamps at the
    // first node are gathered into one '&' record, and their lone far-end nodes stay as empty
    // nodes. 电阻1 stays because its ∨ end shares a node with 拟电源1∧.
    const GraphRuleCase cases[] = {
        {"two free lamps and a connected entry", R"(
            node 电灯1∧ 电灯2∧ 电阻1∧
            node 电灯1∨
            node 电灯2∨
            node 电阻1∨ 拟电源1∧
            )" + kSupply + "counter 1",
         R"(
            node 拟组件2∧ 电阻1∧
            node
            node
            node 电阻1∨ 拟电源1∧
            )" + kSupply + R"(
            record 拟组件2 & members 电灯1∧ 电灯2∧ orientations "" size 1.25 2
            counter 2)",
         1},
        {"a node with one candidate is skipped; a one-ended element is free", R"(
            node 拟电源1∧ 电灯1∧ 电阻1∧
            node 电灯1∨
            node 电阻1∨ 拟组件2∧ 电灯3∨ 拟电源1∨
            node 电灯3∧
            )" + kSupply + R"(
            record 拟组件2 @ members 电灯9∧ orientations "" size 1.25 1.125
            counter 2)",
         R"(
            node 拟电源1∧ 电灯1∧ 电阻1∧
            node 电灯1∨
            node 电阻1∨ 拟组件3∧ 拟电源1∨
            node
            )" + kSupply + R"(
            record 拟组件2 @ members 电灯9∧ orientations "" size 1.25 1.125
            record 拟组件3 & members 拟组件2∧ 电灯3∨ orientations "" size 1.5 2.125
            counter 3)",
         1},
    };
    // In the second case the first node offers only 电灯1∧: 电阻1 is joined at its far end, and 拟电源1∧
    // is never a candidate. So that node is left alone. In the third node, 拟组件2∧ has no ∨ entry
    // anywhere and 电灯3∨'s partner sits alone, so both go into 拟组件3, each listed by the end found
    // in that node.
    for (const GraphRuleCase& c : cases) expect_graph_rule(reduce_free_branches_at_node, c);
    // Two free lamps that are a node's only entries are not gathered. In the second miss, once
    // 拟电源1∧ and 双掷开关1○ are set aside, 电灯1∧ is the node's one candidate.
    const GraphRuleCase misses[] = {
        {"a node of two entries", "node 电灯1∧ 电灯2∧\nnode 电灯1∨\nnode 电灯2∨\n" + kSupply + "counter 1", "", 0},
        {"the supply group and three-terminal entries are no candidates",
         "node 拟电源1∧ 双掷开关1○ 电灯1∧\nnode 电灯1∨\n" + kSupply + "counter 1", "", 0},
    };
    for (const GraphRuleCase& c : misses) expect_graph_rule(reduce_free_branches_at_node, c);
}

namespace {

// A double-throw switch X = 双掷开关1 whose terminals lie in three nodes; `at_mid`, `at_first`
// and `at_second` are the other entries of X◎'s, X○'s and X●'s node.
std::string switch_with(const std::string& at_mid, const std::string& at_first, const std::string& at_second,
                        const std::string& more = "") {
    // Nodes come out in the order ◎, ○, ●, then the lines of `more`, so in the results below the
    // first node line is X◎'s node. Each entry string needs a leading space because it is appended
    // straight after the terminal name.
    return "node 双掷开关1◎" + at_mid + "\nnode 双掷开关1○" + at_first + "\nnode 双掷开关1●" + at_second + "\n" + more +
           kSupply + "counter 1\n";
}

}  // namespace

TEST(ThreeTerminalBranches, FoldsFreeEndedBranches) {
    // Lone far ends for lamps 1 to 3 make a lamp free-ended when its ∧ sits at a switch terminal.
    // A lamp not used in a case keeps its node unchanged in the result, as node 电灯1∨ does in the
    // first case.
    const std::string loose = "node 电灯1∨\nnode 电灯2∨\nnode 电灯3∨\n";
    // In every case the record's first member is the switch terminal whose node receives 拟组件2∧.
    // The lamp's terminal node and the lamp's far-end node are emptied. A lamp at ○ gives '!' with
    // ∧ at ◎ and ∨ at ●. A lamp at ● gives '!' marked 右 with ∨ at ○. A lamp at ◎ gives '$' with ∧
    // at ○. With two lamps the record keeps only an ∧ entry, and '~' is marked 右 only when it
    // hangs at ●.
    const GraphRuleCase cases[] = {
        {"lamp at ○: !", switch_with(" 拟电源1∧", " 电灯2∧", " 拟电源1∨", loose), R"(
            node 拟组件2∧ 拟电源1∧
            node
            node 拟组件2∨ 拟电源1∨
            node 电灯1∨
            node
            node 电灯3∨
            )" + kSupply + "record 拟组件2 ! members 双掷开关1◎ 电灯2∧ orientations 左 size 2 2.25\ncounter 2",
         1},
        {"lamp at ●: ! to the right", switch_with(" 拟电源1∧", " 拟电源1∨", " 电灯3∧", loose), R"(
            node 拟组件2∧ 拟电源1∧
            node 拟组件2∨ 拟电源1∨
            node
            node 电灯1∨
            node 电灯2∨
            node
            )" + kSupply + "record 拟组件2 ! members 双掷开关1◎ 电灯3∧ orientations 右 size 2 2.25\ncounter 2",
         1},
        {"lamp at ◎: $", switch_with(" 电灯1∧", " 拟电源1∧", " 拟电源1∨", loose), R"(
            node
            node 拟组件2∧ 拟电源1∧
            node 拟组件2∨ 拟电源1∨
            node
            node 电灯2∨
            node 电灯3∨
            )" + kSupply + "record 拟组件2 $ members 双掷开关1○ 电灯1∧ orientations 左 size 2.75 2\ncounter 2",
         1},
        {"lamps at ○ and ●: ^ hanging at ◎", switch_with(" 拟电源1∧", " 电灯2∧", " 电灯3∧", loose), R"(
            node 拟组件2∧ 拟电源1∧
            node
            node
            node 电灯1∨
            node
            node
            )" + kSupply +
             "record 拟组件2 ^ members 双掷开关1◎ 电灯2∧ 电灯3∧ orientations 左 size 2.5 2.125\ncounter 2",
         1},
        {"lamps at ◎ and ●: ~ hanging at ○", switch_with(" 电灯1∧", " 拟电源1∧", " 电灯3∧", loose), R"(
            node
            node 拟组件2∧ 拟电源1∧
            node
            node
            node 电灯2∨
            node
            )" + kSupply +
             "record 拟组件2 ~ members 双掷开关1○ 电灯1∧ 电灯3∧ orientations 左 size 2.25 2\ncounter 2",
         1},
        {"lamps at ◎ and ○: ~ hanging at ●", switch_with(" 电灯1∧", " 电灯2∧", " 拟电源1∧", loose), R"(
            node
            node
            node 拟组件2∧ 拟电源1∧
            node
            node
            node 电灯3∨
            )" + kSupply +
             "record 拟组件2 ~ members 双掷开关1● 电灯1∧ 电灯2∧ orientations 右 size 2.25 2\ncounter 2",
         1},
    };
    for (const GraphRuleCase& c : cases) expect_graph_rule(reduce_three_terminal_branch_patterns, c);
}

TEST(ThreeTerminalBranches, NearMisses) {
    // Each near miss expects no change and a count of 0. In the third miss, 拟电源1∧ at ○ has its ∨
    // end alone yet is not taken, and the resistors at ◎ and ● are joined to each other, so no
    // free branch is left.
    const GraphRuleCase cases[] = {
        {"a node of three entries at ○", switch_with(" 拟电源1∧", " 电灯2∧ 电阻1∧", " 拟电源1∨", "node 电灯2∨\n"), "", 0},
        {"the lamp's far end is joined", switch_with(" 拟电源1∧", " 电灯2∧", " 拟电源1∨", "node 电灯2∨ 电阻1∧\n"), "", 0},
        {"a supply end is never a partner",
         switch_with(" 电阻1∧", " 拟电源1∧", " 电阻2∧", "node 电阻1∨ 电阻2∨\nnode 拟电源1∨\n"), "", 0},
        {"free branches at all three terminals", switch_with(" 电灯1∧", " 电灯2∧", " 电灯3∧"), "", 0},
    };
    for (const GraphRuleCase& c : cases) expect_graph_rule(reduce_three_terminal_branch_patterns, c);
}

TEST(ThreeTerminalBranches, ExtendKeepsTheRecordsName) {
    // 拟组件2 was made from the switch with a lamp at one terminal; now a free branch hangs at its
    // ∨ end (`at_down`) or at its ∧ end, and it becomes one-ended, hanging by ∧ at the other end.
    const std::string at_down = "node 拟组件2∧ 拟电源1∧\nnode 拟组件2∨ 电灯3∧\nnode 电灯3∨\n";
    const std::string at_up = "node 拟组件2∧ 电灯3∧\nnode 电灯3∨\nnode 拟组件2∨ 拟电源1∧\n";
    // These are the expected nodes. The record keeps only its ∧ entry, which stays in the first
    // node when the branch hung at ∨. When the branch hung at ∧, it moves to the third node, the
    // former ∨ node. The other two nodes are emptied.
    const std::string hangs_first = "node 拟组件2∧ 拟电源1∧\nnode\nnode\n";
    const std::string hangs_last = "node\nnode\nnode 拟组件2∧ 拟电源1∧\n";
    // The string members are references bound to the four locals above, so the cases must not
    // outlive them. The record texts are spliced after "record 拟组件2 ", with counter 2 both before
    // and after, since extending keeps the record's name.
    struct Case {
        const char* name;
        const std::string& nodes_before;
        const char* record_before;
        const std::string& nodes_after;
        const char* record_after;
    } cases[] = {
        {"! to the left, branch at ∨: the same ^ a direct fold makes", at_down, "! members 双掷开关1◎ 电灯2∧ orientations 左 size 2 2.25",
         hangs_first, "^ members 双掷开关1◎ 电灯2∧ 电灯3∧ orientations 左 size 2.5 2.125"},
        {"! to the right, branch at ∨", at_down, "! members 双掷开关1◎ 电灯1∧ orientations 右 size 2 2.25", hangs_first,
         "^ members 双掷开关1◎ 电灯3∧ 电灯1∧ orientations 左 size 2.5 2.125"},
        {"$, branch at ∨", at_down, "$ members 双掷开关1○ 电灯1∧ orientations 左 size 2.75 2", hangs_first,
         "~ members 双掷开关1○ 电灯1∧ 电灯3∧ orientations 左 size 2.25 2"},
        {"! to the left, branch at ∧", at_up, "! members 双掷开关1◎ 电灯2∧ orientations 左 size 2 2.25", hangs_last,
         "~ members 双掷开关1● 电灯3∧ 电灯2∧ orientations 右 size 2.25 2"},
        {"! to the right, branch at ∧", at_up, "! members 双掷开关1◎ 电灯1∧ orientations 右 size 2 2.25", hangs_last,
         "~ members 双掷开关1○ 电灯3∧ 电灯1∧ orientations 左 size 2.25 2"},
        {"$, branch at ∧", at_up, "$ members 双掷开关1○ 电灯1∧ orientations 左 size 2.75 2", hangs_last,
         "~ members 双掷开关1● 电灯1∧ 电灯3∧ orientations 右 size 2.25 2"},
    };
    // Worked through: '!' 右 over ◎ and 电灯1∧, with 电灯3 hanging at ∨, becomes '^' 左 with 电灯3∧ listed
    // before 电灯1∧. A branch at ∧ always gives '~', marked 右 exactly when the result hangs at ●.
    for (const Case& c : cases) {
        const std::string before = c.nodes_before + kSupply + "record 拟组件2 " + c.record_before + "\ncounter 2\n";
        const std::string after = c.nodes_after + kSupply + "record 拟组件2 " + c.record_after + "\ncounter 2\n";
        expect_graph_rule(extend_three_terminal_branch_patterns, {c.name, before, after, 1});
    }
    // With free branches at both the ∧ end (电灯1) and the ∨ end (电灯3), no extension is made and the
    // count is 0.
    const std::string both = "node 拟组件2∧ 电灯1∧\nnode 电灯1∨\nnode 拟组件2∨ 电灯3∧\nnode 电灯3∨\n" + kSupply +
                             "record 拟组件2 ! members 双掷开关1◎ 电灯2∧ orientations 左 size 2 2.25\ncounter 2\n";
    expect_graph_rule(extend_three_terminal_branch_patterns, {"branches at both ends: nothing", both, "", 0});
}

TEST(ThreeTerminalBranches, FoldThenExtendMatchesTheDirectFold) {
    // The lamp at ● becomes free-ended only once 电阻1 has gone; the "!" made first then becomes
    // the "^" that a direct fold of both lamps makes.
    DiagramGraph g = parse_graph(switch_with(" 拟电源1∧", " 电灯2∧", " 电灯3∧", "node 电灯2∨\nnode 电灯3∨ 电阻1∧\n"));
    // At first only 电灯2 at ○ is free-ended, because 电灯3∨ shares its node with 电阻1∧. So the first
    // pass makes '!' from ◎ and 电灯2∧.
    ASSERT_EQ(reduce_three_terminal_branch_patterns(g), 1);
    ASSERT_EQ(g.table.back().code, "!");
    // The last node line is the one holding 电灯3∨ and 电阻1∧. Overwriting it drops 电阻1∧ by hand,
    // which makes 电灯3 at ● free-ended for the extend step.
    g.nodes.back().terminals = {"电灯3∨"};
    EXPECT_EQ(extend_three_terminal_branch_patterns(g), 1);
    // Both sides pass through parse_graph and dump_graph, so the indented expected text is
    // compared in dumped form. Every node except ◎'s ends empty, and the counter stays 2.
    EXPECT_EQ(dump_graph(g), dump_graph(parse_graph(R"(
            node 拟组件2∧ 拟电源1∧
            node
            node
            node
            node
            )" + kSupply + R"(
            record 拟组件2 ^ members 双掷开关1◎ 电灯2∧ 电灯3∧ orientations 左 size 2.5 2.125
            counter 2)")));
}
