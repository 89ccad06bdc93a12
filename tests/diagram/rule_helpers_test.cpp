// The small routines the diagram's rules share.
#include <gtest/gtest.h>

#include "diagram/graph/rule_helpers.h"

using Texts = std::vector<std::string>;

// A later value replaces the current largest only when it exceeds it by more than a tolerance.
// 1.00000005 does not displace 1, but 1.0000002 does, and 3.00000005 leaves the earlier 3 in
// place. The last line shows the routine also accepts just two values.
TEST(RuleHelpers, PickLargestOfFiveNeedsMoreThanTheTolerance) {
    struct Case {
        double a, b, c, d, e, result;
    } cases[] = {
        {1, 1.00000005, 0.5, 0.5, 0.5, 1},
        {1, 1.0000002, 0.5, 0.5, 0.5, 1.0000002},
        {1, 2, 3, 2.5, 3.00000005, 3},
        {2.5, 0, 0, 0, 0, 2.5},
        {1, 1, 1, 1, 4, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pick_largest_of_five(c.a, c.b, c.c, c.d, c.e), c.result) << c.a << " " << c.b << " " << c.e;
    EXPECT_EQ(pick_largest_of_five(1.5, 2.0), 2.0);
}

// These cases show the result: 3 for a ◎ terminal, 2 when the far end shares a node with another
// terminal, and 1 when the far end is alone, in no node, or the name has no end mark. The first
// node that holds the far end decides.
TEST(RuleHelpers, ClassifyTerminalLink) {
    struct Case {
        const char* name;
        NodeList nodes;
        const char* terminal;
        int result;
    } cases[] = {
        {"far end alone in its node", {Node{{"电灯1∧", "电灯2∧"}}, Node{{"电灯1∨"}}}, "电灯1∧", 1},
        {"far end shares a node", {Node{{"电灯1∧"}}, Node{{"电灯1∨", "电阻1∧"}}}, "电灯1∧", 2},
        {"far end in no node", {Node{{"电灯1∧", "电阻1∧"}}}, "电灯1∧", 1},
        {"the first node that decides wins", {Node{{"电灯1∨"}}, Node{{"电灯1∨", "x∧"}}}, "电灯1∧", 1},
        {"three-terminal mark", {Node{{"电灯1∨", "x∧"}}}, "双掷开关1◎", 3},
        {"a name without an end mark has no far end", {Node{{"电灯1∨", "x∧"}}}, "电灯1", 1},
    };
    for (const Case& c : cases) EXPECT_EQ(classify_terminal_link(c.nodes, c.terminal), c.result) << c.name;
}

TEST(RuleHelpers, EntriesOfPairsAndThirdEntries) {
    TerminalIds names;
    const auto numbered = [&](const Texts& texts) {
        IdNode node;
        for (const std::string& t : texts) node.push_back(names.id(t));
        return node;
    };
    // other() returns the entry of the two that is not a∧, or a∧ when both entries are a∧.
    const auto other = [&](const Texts& pair) { return names.text(get_other_entry_of_pair(names.id("a∧"), numbered(pair))); };
    EXPECT_EQ(other({"a∧", "b∧"}), "b∧");
    EXPECT_EQ(other({"b∧", "a∧"}), "b∧");
    EXPECT_EQ(other({"a∧", "a∧"}), "a∧");

    struct Case {
        Texts entries;
        const char* result;
    } cases[] = {
        {{"p∧", "c∧", "q∧", "d∧"}, "d∧"},
        {{"p∧", "c∧"}, ""},
        {{"q∧", "c∧", "p∧"}, "c∧"},
        {{"p∧", "q∧", ""}, ""},
        {{"p∧", "q∧", "c∧", ""}, "c∧"},
    };
    // The cases show an empty text whenever q∧ is absent or only the empty entry remains beside p∧
    // and q∧.
    for (const Case& c : cases)
        EXPECT_EQ(names.text(find_third_entry_of_node(names.id("p∧"), names.id("q∧"), numbered(c.entries))), c.result)
            << ::testing::PrintToString(c.entries);
}

// Ids are stable per text. far_end exchanges ∧ and ∨ and is its own inverse, and element strips
// the end mark.
TEST(RuleHelpers, TerminalNumbersKeepWhatTheNamesSay) {
    TerminalIds names;
    const TerminalId up = names.id("电灯1∧"), marked = names.id("双掷开关1◎"), bare = names.id("电灯1");
    EXPECT_EQ(names.id("电灯1∧"), up);
    EXPECT_EQ(names.text(names.far_end(up)), "电灯1∨");
    EXPECT_EQ(names.far_end(names.far_end(up)), up);
    EXPECT_EQ(names.element(up), "电灯1");
    EXPECT_FALSE(names.three_terminal(up));
    EXPECT_TRUE(names.three_terminal(marked));
    // Names without a far end, the empty text among them, share one far end that is no name.
    for (TerminalId t : {marked, bare, TerminalIds::kEmpty}) EXPECT_EQ(names.far_end(t), TerminalIds::kNoFarEnd);
    EXPECT_EQ(names.id(""), TerminalIds::kEmpty);
    EXPECT_EQ(names.text(TerminalIds::kNoFarEnd), "");
    EXPECT_EQ(names.far_end(TerminalIds::kNoFarEnd), TerminalIds::kNoFarEnd);
    // nodes converts each text node into ids in order; an empty node stays empty.
    const IdNodeList nodes = names.nodes({Node{{"电灯1∨", "双掷开关1◎"}}, Node{}});
    EXPECT_EQ(nodes, (IdNodeList{{names.far_end(up), marked}, {}}));
}

// Names are appended without clearing "kept", each element once in order of first appearance. 变阻器1
// appears twice but is collected once, and the ∧ terminal of 电灯1 is not collected.
TEST(RuleHelpers, ThreeTerminalElementsAndMarks) {
    const NodeList nodes = {Node{{"电灯1∧", "变阻器1●"}}, Node{}, Node{{"双掷开关2◎", "变阻器1○", "拟组件3○"}}};
    Texts found = {"kept"};
    collect_three_terminal_components(nodes, found);
    EXPECT_EQ(found, (Texts{"kept", "变阻器1", "双掷开关2", "拟组件3"}));

}
