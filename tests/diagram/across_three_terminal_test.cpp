// Elements across two terminals of a three-terminal element fold into a new one in its place.
#include <gtest/gtest.h>

#include "diagram/graph/rules.h"
#include "graph_dump.h"

namespace {

// X = 双掷开关1 in three nodes ○, ◎, ● joined to the supply group and a resistor, plus the given
// entries in each of them.
std::string across(const std::string& at_first, const std::string& at_mid, const std::string& at_second) {
    // Each entry string must start with a space, since it is appended straight after a terminal
    // name. For across(" 电灯1∧", "", " 电灯1∨"), the lamp's ends share ○'s node with 拟电源1∧ and ●'s
    // node with 拟电源1∨, while ◎'s node holds only 电阻1∧. Counter 1 is the counter before any fold.
    return "node 拟电源1∧ 双掷开关1○" + at_first + "\nnode 电阻1∧ 双掷开关1◎" + at_mid + "\nnode 拟电源1∨ 双掷开关1●" +
           at_second + "\nnode 电阻1∨\n" + kSupply + "counter 1\n";
}

// The graph after one fold: 拟组件2, numbered one past counter 1, takes the switch's three terminals
// in the same three nodes. The folded elements' entries leave their nodes, and the counter becomes
// 2. `record` carries the new element's code, members, orientation and size.
std::string folded(const std::string& record) {
    return "node 拟电源1∧ 拟组件2○\nnode 电阻1∧ 拟组件2◎\nnode 拟电源1∨ 拟组件2●\nnode 电阻1∨\n" + kSupply +
           "record 拟组件2 " + record + "\ncounter 2\n";
}

}  // namespace

TEST(AcrossThreeTerminal, FoldsElementsIntoTheThreeTerminalElement) {
    // Each case gives the input graph, the graph expected after the rule and the count 1. The code
    // changes with which terminal pairs carry elements. In every case the switch's ○ entry comes
    // first among the members, and the orientation is 左.
    const GraphRuleCase cases[] = {
        {"○–●", across(" 电灯1∧", "", " 电灯1∨"), folded("┿ members 双掷开关1○ 电灯1∧ orientations 左 size 1.5 2"), 1},
        {"○–● the other way round", across(" 电灯1∨", "", " 电灯1∧"),
         folded("┿ members 双掷开关1○ 电灯1∨ orientations 左 size 1.5 2"), 1},
        {"○–◎", across(" 电灯1∨", " 电灯1∧", ""), folded("┾ members 双掷开关1○ 电灯1∨ orientations 左 size 2.5 2.375"),
         1},
        {"◎–●, named by its end at ◎", across("", " 电灯1∧", " 电灯1∨"),
         folded("╆ members 双掷开关1○ 电灯1∧ orientations 左 size 2.5 2.375"), 1},
        {"○–◎ and ◎–●", across(" 电灯1∧", " 电灯1∨ 电灯2∨", " 电灯2∧"),
         folded("╀ members 双掷开关1○ 电灯1∧ 电灯2∨ orientations 左 size 3.5 2.375"), 1},
        {"○–● and ○–◎", across(" 电灯1∧ 电灯2∧", " 电灯2∨", " 电灯1∨"),
         folded("╁ members 双掷开关1○ 电灯1∧ 电灯2∧ orientations 左 size 2.5 3.375"), 1},
        {"○–● and ◎–●", across(" 电灯1∧", " 电灯2∧", " 电灯1∨ 电灯2∨"),
         folded("╉ members 双掷开关1○ 电灯1∧ 电灯2∧ orientations 左 size 2.5 3.375"), 1},
        {"all three pairs", across(" 电灯1∧ 电灯2∧", " 电灯2∨ 电灯3∧", " 电灯1∨ 电灯3∨"),
         folded("╂ members 双掷开关1○ 电灯1∧ 电灯2∧ 电灯3∧ orientations 左 size 3.5 3.375"), 1},
    };
    for (const GraphRuleCase& c : cases) expect_graph_rule(reduce_element_across_three_terminal, c);
}

TEST(AcrossThreeTerminal, TwoElementsAcrossOnePairTakeTwoPasses) {
    // The later name is taken first; the earlier one then lies across the new element.
    expect_graph_rule(reduce_element_across_three_terminal,
                      {"two lamps across ○–●", across(" 电灯1∧ 电灯2∧", "", " 电灯1∨ 电灯2∨"),
                       "node 拟电源1∧ 拟组件3○\nnode 电阻1∧ 拟组件3◎\nnode 拟电源1∨ 拟组件3●\nnode 电阻1∨\n" + kSupply +
                           "record 拟组件2 ┿ members 双掷开关1○ 电灯2∧ orientations 左 size 1.5 2\n"
                           "record 拟组件3 ┿ members 拟组件2○ 电灯1∧ orientations 左 size 2 3\ncounter 3\n",
                       1});
}

// Near misses expect an empty graph text and a count of 0.
TEST(AcrossThreeTerminal, NearMisses) {
    const GraphRuleCase cases[] = {
        {"both ends at one terminal", across(" 电灯1∧ 电灯1∨", "", ""), "", 0},
        {"a second three-terminal element is never across", across(" 双掷开关2○", " 双掷开关2◎", " 双掷开关2●"), "", 0},
        {"no three-terminal element", "node 拟电源1∧ 电灯1∧\nnode 电灯1∨ 拟电源1∨\n" + kSupply + "counter 1", "", 0},
    };
    for (const GraphRuleCase& c : cases) expect_graph_rule(reduce_element_across_three_terminal, c);
}
